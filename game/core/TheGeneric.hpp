#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"

namespace game {

// A list with a cursor: wrap-around stepping, a random pick and duplicate-free adding. The
// base of the registries and clip lists.
//
// "None" is T{}: the null pointer or empty handle for reference-like elements, a
// default-constructed value otherwise. Elements are compared with ==, which for pointers and
// handles is identity.
template <class T>
requires std::default_initializable<T> && std::equality_comparable<T> && std::copy_constructible<T>
class TheGeneric {
  public:
    using List = std::vector<T>;

    // The cursor: index of the element last returned by Get and the stepping operations.
    int iCurrentIndex = 0;
    // Shared so that a list handed out through MAIN_LIST survives ClearList. Never null.
    std::shared_ptr<List> _list = std::make_shared<List>();

    TheGeneric() = default;
    // Copies own their own list; sharing it would let two registries edit each other.
    TheGeneric(const TheGeneric& other)
        : iCurrentIndex(other.iCurrentIndex), _list(std::make_shared<List>(*other._list)) {}
    TheGeneric& operator=(const TheGeneric& other) {
        if (this != &other) {
            _list = std::make_shared<List>(*other._list);
            iCurrentIndex = other.iCurrentIndex;
        }
        return *this;
    }
    virtual ~TheGeneric() = default;

    // The list itself, not a copy.
    std::shared_ptr<List> MAIN_LIST() const { return _list; }
    int iTotalItem() const { return static_cast<int>(_list->size()); }

    int GetIndex(const T& _t) const {
        const auto it = std::find(_list->begin(), _list->end(), _t);
        return it == _list->end() ? -1 : static_cast<int>(it - _list->begin());
    }

    bool isContains(const T& _t) const { return GetIndex(_t) >= 0; }

    // Out of range at the end gives none and keeps the cursor; a negative index means 0.
    T Get(int _index) {
        if (_list->empty() || _index >= iTotalItem()) return T{};
        if (_index < 0) _index = 0;
        iCurrentIndex = _index;
        return (*_list)[static_cast<std::size_t>(_index)];
    }

    // The index is clamped into the list; an empty list is left alone.
    void Set(int _index, T _value) {
        if (_list->empty()) return;
        _index = std::clamp(_index, 0, iTotalItem() - 1);
        (*_list)[static_cast<std::size_t>(_index)] = std::move(_value);
    }

    T GetNext() {
        ++iCurrentIndex;
        if (iCurrentIndex == iTotalItem()) iCurrentIndex = 0;
        return Get(iCurrentIndex);
    }

    T GetPrevious() {
        if (iCurrentIndex == 0) {
            iCurrentIndex = iTotalItem() - 1;
        } else {
            --iCurrentIndex;
        }
        return Get(iCurrentIndex);
    }

    // An element not in the list gives the first element.
    T GetNext(const T& _currentT) {
        const int i = GetIndex(_currentT);
        return Get(i + 1 == iTotalItem() ? 0 : i + 1);
    }

    // An element not in the list gives the first element (Get(-2) reads as Get(0)).
    T GetPrevious(const T& _currentT) {
        int i = GetIndex(_currentT);
        if (i == 0) i = iTotalItem();
        return Get(i - 1);
    }

    T GetRandom() {
        const int count = iTotalItem();
        iCurrentIndex = count > 0 ? engine::random().range(0, count) : 0;
        return Get(iCurrentIndex);
    }

    virtual void RemoveItem(const T& _t) {
        const auto it = std::find(_list->begin(), _list->end(), _t);
        if (it != _list->end()) _list->erase(it);
    }

    virtual void AddItem(const T& _t) {
        if (!isContains(_t)) _list->push_back(_t);
    }

    // A fresh list; whoever still holds the old one keeps its elements. The cursor stays.
    void ClearList() { _list = std::make_shared<List>(); }
};

}  // namespace game
