#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// A library opened at run time, the first time it is needed, so that a run that never uses it
// does not load it (and what it pulls in) at start. It stays loaded until the process ends:
// threads it started may still run code from it.
class SharedLibrary {
  public:
    // Tries each file name in turn; false (with `error` saying why) when none loads.
    bool Open(std::initializer_list<const char*> names, std::string& error);
    // Null when the library has no such symbol or is not open.
    void* Symbol(const char* name) const;

  private:
    void* handle_ = nullptr;
};

// Fills `slot` with the library's function of that name; false if it has none.
template <typename Function>
bool Resolve(const SharedLibrary& library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(library.Symbol(name));
    return slot != nullptr;
}

}  // namespace engine
