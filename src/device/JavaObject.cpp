/*
 * Answers calls and field reads on a proxy by looking the name up in its maps; an unknown name
 * throws `JavaException`.
 */
#include "device/JavaObject.h"

#include <fmt/core.h>

namespace Quillmoor {

JavaRef JavaProxy::Runnable(std::function<void()> run) {
    auto runnable = std::make_shared<JavaProxy>("java.lang.Runnable");
    // `Define` wraps a body that takes and returns nothing twice, so that it accepts the arguments
    // and answers null.
    runnable->Define("run", std::move(run));
    return runnable;
}

// A second definition of the same name replaces the first.
JavaProxy& JavaProxy::DefineField(std::string name, JavaValue value) {
    fields[std::move(name)] = std::move(value);
    return *this;
}

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArguments& arguments) {
    const auto found = methods.find(method);
    if (found == methods.end()) throw JavaException(fmt::format("{} has no method {}.", typeName, method));
    return found->second(arguments);
}

JavaValue JavaProxy::Field(std::string_view name) {
    const auto found = fields.find(name);
    if (found == fields.end()) throw JavaException(fmt::format("{} has no field {}.", typeName, name));
    return found->second;
}

}  // namespace Quillmoor
