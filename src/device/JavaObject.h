#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillmoor {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// A call into Java failed: no such class, method or field, a null receiver, or a throw on the other side.
class JavaException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What passes over the bridge: null, a boolean, a number, a string or an object.
/// Asking for the wrong one of them throws `JavaException`.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool flag) : value(flag) {}
    JavaValue(int number) : value(number) {}
    JavaValue(double number) : value(number) {}
    JavaValue(const char* text) : value(std::string(text)) {}
    JavaValue(std::string_view text) : value(std::string(text)) {}
    JavaValue(std::string text) : value(std::move(text)) {}

    template <std::derived_from<JavaObject> Object>
    JavaValue(std::shared_ptr<Object> object) {
        if (object) value = JavaRef(std::move(object));
    }

    bool IsNull() const { return Is<std::monostate>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }

    bool AsBool() const { return As<bool>(); }
    int AsInt() const { return As<int>(); }
    const std::string& AsString() const { return As<std::string>(); }
    /// Empty for null.
    JavaRef AsObject() const { return IsNull() ? nullptr : As<JavaRef>(); }
    /// Lets calls be chained; throws for null.
    JavaObject* operator->() const { return As<JavaRef>().get(); }

    bool operator==(const JavaValue&) const = default;

private:
    template <class T>
    const T& As() const {
        if (!Is<T>()) throw JavaException(IsNull() ? "A Java value is null." : "A Java value has another type.");
        return std::get<T>(value);
    }

    std::variant<std::monostate, bool, int, double, std::string, JavaRef> value;
};

using JavaArguments = std::vector<JavaValue>;

/// An object on either side of the bridge. A class is an object too: its methods and fields are the static ones.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue Field(std::string_view name) = 0;

    template <class... Args>
    JavaValue Call(std::string_view method, Args&&... arguments) {
        return Invoke(method, JavaArguments{JavaValue(std::forward<Args>(arguments))...});
    }
};

/// A Java type whose members are C++ functions and values, such as a listener that the game hands over.
/// Define every member before the object is shared: its methods run on whichever thread calls them.
class JavaProxy : public JavaObject {
public:
    explicit JavaProxy(std::string typeName) : typeName(std::move(typeName)) {}

    /// A `java.lang.Runnable`.
    static JavaRef Runnable(std::function<void()> run);

    const std::string& TypeName() const { return typeName; }

    /// The body takes the `JavaArguments` or nothing, and answers a value or nothing.
    template <class Body>
    JavaProxy& Define(std::string method, Body body) {
        if constexpr (!std::is_invocable_v<Body, const JavaArguments&>) {
            return Define(std::move(method), [body](const JavaArguments&) { return body(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Body, const JavaArguments&>>) {
            return Define(std::move(method), [body](const JavaArguments& arguments) {
                body(arguments);
                return JavaValue();
            });
        } else {
            methods[std::move(method)] = std::move(body);
            return *this;
        }
    }

    JavaProxy& DefineField(std::string name, JavaValue value);

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;
    JavaValue Field(std::string_view name) override;

private:
    std::string typeName;
    std::map<std::string, std::function<JavaValue(const JavaArguments&)>, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

}  // namespace Quillmoor
