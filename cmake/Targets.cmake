include(GoogleTest)

# quillmoor_library(<folder> <libraries>...): the target <folder>, made of every source below that folder
# but the programs in its main/.
# Its objects are linked whole, because screen templates register themselves and nothing else names them.
function(quillmoor_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/${folder}/main/[^/]+$")
    add_library(${folder}-objects OBJECT ${sources})
    target_include_directories(${folder}-objects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder}-objects PRIVATE ${ARGN})

    add_library(${folder} INTERFACE)
    target_include_directories(${folder} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder} INTERFACE $<TARGET_OBJECTS:${folder}-objects> ${ARGN})
endfunction()

# quillmoor_program(<name> <source> <libraries>...): a program that needs the packaged resources to run.
function(quillmoor_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} resources)
endfunction()

# quillmoor_tests(<folder> <libraries>...): the program <folder>-tests. CTest runs each case in its own process.
function(quillmoor_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/${folder}/main/[^/]+$")
    add_executable(${folder}-tests ${sources})
    target_link_libraries(${folder}-tests PRIVATE support ${ARGN})
    set_target_properties(${folder}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${folder})
endfunction()
