#pragma once

// What a header needs to declare a type's Reflect without pulling in the reflection itself.
namespace engine {
template <class T>
class TypeBuilder;
class TypeRegistry;
}  // namespace engine
