#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
// A fresh random mask; every instance and every assignment gets its own.
std::uint64_t next_mask() noexcept;
}  // namespace detail

// An int that is never in memory as itself: a memory scanner looking for the gold balance
// finds nothing, and the mask changes on every write. Reads and writes as a plain int.
class SafeInt {
  public:
    SafeInt(int value = 0) noexcept { set(value); }  // NOLINT: meant to convert
    SafeInt(const SafeInt& other) noexcept : SafeInt(other.get()) {}
    SafeInt& operator=(const SafeInt& other) noexcept {
        set(other.get());
        return *this;
    }
    SafeInt& operator=(int value) noexcept {
        set(value);
        return *this;
    }

    int get() const noexcept { return static_cast<int>(masked_ ^ mask_); }
    void set(int value) noexcept {
        mask_ = static_cast<std::uint32_t>(detail::next_mask());
        masked_ = static_cast<std::uint32_t>(value) ^ mask_;
    }
    operator int() const noexcept { return get(); }  // NOLINT: meant to convert

    friend bool operator==(const SafeInt& a, const SafeInt& b) noexcept {
        return a.get() == b.get();
    }
    friend bool operator==(const SafeInt& a, int b) noexcept { return a.get() == b; }

  private:
    std::uint32_t mask_ = 0;
    std::uint32_t masked_ = 0;
};

class SafeBool {
  public:
    SafeBool(bool value = false) noexcept : value_(value ? 1 : 0) {}  // NOLINT: meant to convert
    SafeBool& operator=(bool value) noexcept {
        value_ = value ? 1 : 0;
        return *this;
    }

    bool get() const noexcept { return value_.get() != 0; }
    void set(bool value) noexcept { value_ = value ? 1 : 0; }
    operator bool() const noexcept { return get(); }  // NOLINT: meant to convert

    friend bool operator==(const SafeBool& a, const SafeBool& b) noexcept {
        return a.get() == b.get();
    }
    friend bool operator==(const SafeBool& a, bool b) noexcept { return a.get() == b; }

  private:
    SafeInt value_;
};

// Text kept XOR-ed with a per-instance key stream.
class SafeString {
  public:
    SafeString() { set({}); }
    SafeString(std::string_view value) { set(value); }  // NOLINT: meant to convert
    SafeString(const char* value) { set(value != nullptr ? value : ""); }  // NOLINT
    SafeString(const std::string& value) { set(value); }                   // NOLINT
    SafeString(const SafeString& other) { set(other.get()); }
    SafeString& operator=(const SafeString& other) {
        if (this != &other) set(other.get());
        return *this;
    }
    SafeString& operator=(std::string_view value) {
        set(value);
        return *this;
    }
    SafeString& operator=(const std::string& value) {
        set(value);
        return *this;
    }
    SafeString& operator=(const char* value) {
        set(value != nullptr ? value : "");
        return *this;
    }

    std::string get() const;
    void set(std::string_view value);
    bool empty() const noexcept { return masked_.empty(); }
    operator std::string() const { return get(); }  // NOLINT: meant to convert

    friend bool operator==(const SafeString& a, const SafeString& b) { return a.get() == b.get(); }
    friend bool operator==(const SafeString& a, std::string_view b) { return a.get() == b; }
    friend bool operator==(const SafeString& a, const std::string& b) { return a.get() == b; }
    friend bool operator==(const SafeString& a, const char* b) {
        return b != nullptr && a.get() == b;
    }

  private:
    std::uint64_t seed_ = 0;
    std::string masked_;
};

}  // namespace engine
