#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

struct ScriptValue;

/// Becomes a Lua array, indexed from 1.
using ScriptList = std::vector<ScriptValue>;
/// Becomes a Lua table with text keys: `ScriptTable{{"code", 2}}`.
using ScriptTable = std::vector<std::pair<std::string, ScriptValue>>;

/// A value on its way to a script function. An object arrives as the most derived class that scripts know of it.
struct ScriptValue {
    ScriptValue() = default;
    ScriptValue(bool flag) : value(flag) {}
    template <class Number>
    ScriptValue(Number number) requires std::integral<Number> || std::floating_point<Number>
        : value(static_cast<double>(number)) {}
    ScriptValue(const char* text) : value(std::string(text)) {}
    ScriptValue(std::string text) : value(std::move(text)) {}
    ScriptValue(Object* object) : value(Ref<Object>(object)) {}
    ScriptValue(ScriptList list) : value(std::move(list)) {}
    ScriptValue(ScriptTable table) : value(std::move(table)) {}
    /// The table {x = ..., y = ...}.
    ScriptValue(Point point) : value(ScriptTable{{"x", point.x}, {"y", point.y}}) {}

    std::variant<std::monostate, bool, double, std::string, Ref<Object>, ScriptList, ScriptTable> value;
};

/// Owns the integer reference by which the bindings hand over a script function, and releases it when it goes.
class ScriptFunction {
public:
    ScriptFunction() = default;
    /// A reference below 1 stands for no function.
    explicit ScriptFunction(int reference) : reference_(reference > 0 ? reference : 0) {}
    ScriptFunction(ScriptFunction&& other) noexcept : reference_(std::exchange(other.reference_, 0)) {}
    ScriptFunction& operator=(ScriptFunction other) noexcept {
        std::swap(reference_, other.reference_);
        return *this;
    }
    ~ScriptFunction();

    explicit operator bool() const { return reference_ != 0; }
    /// 0 when there is no function.
    int reference() const { return reference_; }

    /// Calls the function, if there is one, and gives its result as an integer: a number's value, 1 for true, else 0.
    /// A script error is logged and gives 0. The function may destroy or replace this object while it runs.
    template <class... Arguments>
    int operator()(Arguments&&... arguments) const {
        if (reference_ == 0) return 0;
        const std::array<ScriptValue, sizeof...(Arguments)> values{ScriptValue(std::forward<Arguments>(arguments))...};
        return call(reference_, values);
    }

private:
    static int call(int reference, std::span<const ScriptValue> arguments);

    int reference_ = 0;
};

}  // namespace engine
