/*
 * Specialises the engine's ValueCodec for three wrapper types, so that fields of these types pass
 * between JSON and C++ objects. Each read tests the JSON kind first; on a mismatch it fills error,
 * returns false and leaves out as it was. Each write unwraps the value with get().
 */
#pragma once

// The tamper-resistant values as field types: written in files as plain numbers, booleans and
// strings, held disguised in memory.

#include <cstdint>
#include <limits>

#include "engine/platform/safe_value.hpp"
#include "engine/scene/reflect.hpp"

template <>
struct engine::ValueCodec<engine::SafeInt> {
    static constexpr const char* name = "protected integer";
    static bool read(SafeInt& out, const Json& j, std::string& error) {
        // True for signed and unsigned integers alike, but not for a number written with a
        // fraction, so 5.0 is refused.
        if (!j.is_number_integer()) {
            error = "expected an integer, got " + jsonKind(j);
            return false;
        }
        // Unsigned values are compared as unsigned, because a huge one read as signed would wrap:
        // 18446744073709551615 would turn into -1 and pass. So 3000000000 is refused against
        // 2147483647, while -5 takes the signed branch and fits.
        const bool fits = j.is_number_unsigned()
                              ? j.get<std::uint64_t>() <=
                                    static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    j.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            error = "integer is out of range";
            return false;
        }
        // The range check above makes this narrowing lossless.
        out = static_cast<int>(j.get<std::int64_t>());
        return true;
    }
    static Json write(const SafeInt& v) { return v.get(); }
};

template <>
struct engine::ValueCodec<engine::SafeBool> {
    static constexpr const char* name = "protected bool";
    static bool read(SafeBool& out, const Json& j, std::string& error) {
        // The numbers 0 and 1 don't count as booleans.
        if (!j.is_boolean()) {
            error = "expected true or false, got " + jsonKind(j);
            return false;
        }
        out = j.get<bool>();
        return true;
    }
    static Json write(const SafeBool& v) { return v.get(); }
};

template <>
struct engine::ValueCodec<engine::SafeString> {
    static constexpr const char* name = "protected string";
    static bool read(SafeString& out, const Json& j, std::string& error) {
        if (!j.is_string()) {
            error = "expected a string, got " + jsonKind(j);
            return false;
        }
        // get_ref throws when the value is of another kind, so the string test has to come first.
        out = j.get_ref<const std::string&>();
        return true;
    }
    static Json write(const SafeString& v) { return v.get(); }
};
