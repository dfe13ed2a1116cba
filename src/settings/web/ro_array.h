#pragma once
// The library's array classes: one template for arrays of records (which own
// their records; an element may be nil) and arrays of simple values.
//
// Capacity grows as the list fills: by 4 while below 9, by 16 while below 65,
// and by a quarter of itself beyond.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "shared/rtl/exceptions.h"
#include "settings/web/complex_type.h"
#include "settings/web/service_decls.h"
#include "settings/web/web_errors.h"
#include "settings/web/wire_value.h"

namespace kivu {

class TROArrayBase {
public:
  explicit TROArrayBase(std::string aTypeName) : FTypeName(std::move(aTypeName)) {}
  virtual ~TROArrayBase() = default;
  TROArrayBase(const TROArrayBase&) = delete;
  TROArrayBase& operator=(const TROArrayBase&) = delete;

  const std::string& ClassName() const { return FTypeName; }
  virtual int Count() const = 0;
  virtual TWireValue ToWire() const = 0;
  // EROCodecError unless the value is an array of this type.
  virtual void FromWire(const TWireValue& aValue) = 0;
  // Arrays of records search by property name never find anything.
  int IndexOfProperty(const std::string& /*aName*/, const TWireValue& /*aValue*/) const { return -1; }

  static int GrowCapacity(int aCapacity) {
    if (aCapacity < 9) return aCapacity + 4;
    if (aCapacity < 65) return aCapacity + 16;
    return aCapacity + aCapacity / 4;
  }

protected:
  [[noreturn]] static void IndexError(int aIndex) {
    throw EListError("List index out of bounds (" + std::to_string(aIndex) + ")");
  }

private:
  std::string FTypeName;
};

template <class T>
class TROArrayEnumerator;

template <class T>
class TROArray : public TROArrayBase {
public:
  static constexpr bool kIsRecord = std::is_base_of_v<TROComplexType, T>;
  using TElement = std::conditional_t<kIsRecord, std::unique_ptr<T>, T>;
  // Records are handed out as pointers (nil possible), simple values by value.
  using TItem = std::conditional_t<kIsRecord, T*, T>;

  using TROArrayBase::TROArrayBase;

  int Count() const override { return static_cast<int>(FItems.size()); }
  int Capacity() const { return FCapacity; }

  TItem Items(int aIndex) const {
    Check(aIndex);
    if constexpr (kIsRecord)
      return FItems[aIndex].get();
    else
      return FItems[aIndex];
  }
  TItem operator[](int aIndex) const { return Items(aIndex); }

  // Record arrays: the replaced record is freed.
  void SetItems(int aIndex, TElement aValue) {
    Check(aIndex);
    FItems[aIndex] = std::move(aValue);
  }

  // Records: a new empty record appended and returned; simple values: a
  // default value appended, its index returned.
  auto Add() {
    if constexpr (kIsRecord) {
      Append(std::make_unique<T>());
      return FItems.back().get();
    } else {
      Append(T{});
      return Count() - 1;
    }
  }
  int Add(TElement aValue) {
    Append(std::move(aValue));
    return Count() - 1;
  }

  void Delete(int aIndex) {
    Check(aIndex);
    FItems.erase(FItems.begin() + aIndex);
  }
  void Clear() { FItems.clear(); }

  // Of the same class: clears, then appends a copy of every element (nil
  // records stay nil). Of another class: nothing is copied.
  void Assign(const TROArrayBase& aSource) {
    if (&aSource == this) return;
    const auto* source = dynamic_cast<const TROArray<T>*>(&aSource);
    if (!source || source->ClassName() != ClassName()) return;
    Clear();
    for (const TElement& e : source->FItems) Append(CopyOf(e));
  }

  // Shrinking frees the dropped records; growing adds new empty records when
  // aCreate is set, else nil (default values for simple arrays).
  void Resize(int aCount, bool aCreate = true) {
    if (aCount < 0) aCount = 0;
    while (Count() > aCount) FItems.pop_back();
    while (Count() < aCount) {
      if constexpr (kIsRecord)
        Append(aCreate ? std::make_unique<T>() : nullptr);
      else
        Append(T{});
    }
  }

  // Arrays of simple values: the first index not below aStart holding the
  // value, -1 when none.
  int IndexOf(const T& aValue, int aStart = 0) const
    requires(!kIsRecord)
  {
    for (int i = aStart < 0 ? 0 : aStart; i < Count(); ++i)
      if (FItems[i] == aValue) return i;
    return -1;
  }

  TROArrayEnumerator<T> GetEnumerator() const;
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  TWireValue ToWire() const override {
    TWireValue v;
    v.Kind = TWireKind::wkArray;
    v.TypeName = ClassName();
    v.Items.reserve(FItems.size());
    for (const TElement& e : FItems) v.Items.push_back(ElementToWire(e));
    return v;
  }

  void FromWire(const TWireValue& aValue) override {
    CheckWireValue(ClassName(), aValue, ClassName());
    if (aValue.IsNil()) throw EROCodecError("The reply holds no " + ClassName() + ".");
    std::vector<TElement> items;
    items.reserve(aValue.Items.size());
    for (const TWireValue& item : aValue.Items) items.push_back(ElementFromWire(item));
    FItems = std::move(items);
    FCapacity = std::max<int>(FCapacity, Count());
  }

private:
  void Check(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) IndexError(aIndex);
  }
  void Append(TElement aValue) {
    if (Count() >= FCapacity) {
      FCapacity = GrowCapacity(FCapacity);
      FItems.reserve(FCapacity);
    }
    FItems.push_back(std::move(aValue));
  }
  static TElement CopyOf(const TElement& aElement) {
    if constexpr (kIsRecord) {
      if (!aElement) return nullptr;
      auto copy = std::make_unique<T>();
      copy->Assign(*aElement);
      return copy;
    } else {
      return aElement;
    }
  }
  static TWireValue ElementToWire(const TElement& aElement) {
    if constexpr (kIsRecord)
      return aElement ? aElement->ToWire() : WireNil();
    else if constexpr (std::is_same_v<T, std::string>)
      return WireText(aElement);
    else
      return WireInt32(aElement);
  }
  static TElement ElementFromWire(const TWireValue& aValue) {
    if constexpr (kIsRecord) {
      if (aValue.IsNil()) return nullptr;
      auto record = std::make_unique<T>();
      record->FromWire(aValue);
      return record;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return aValue.Text;
    } else {
      return static_cast<T>(aValue.Int);
    }
  }

  std::vector<TElement> FItems;
  int FCapacity = 0;
};

// Walks the elements from index 0 to Count - 1.
template <class T>
class TROArrayEnumerator {
public:
  explicit TROArrayEnumerator(const TROArray<T>& aArray) : FArray(aArray) {}
  bool MoveNext() { return ++FIndex < FArray.Count(); }
  typename TROArray<T>::TItem Current() const { return FArray.Items(FIndex); }

private:
  const TROArray<T>& FArray;
  int FIndex = -1;
};

template <class T>
TROArrayEnumerator<T> TROArray<T>::GetEnumerator() const {
  return TROArrayEnumerator<T>(*this);
}

// The arrays of simple values.
class IntegerArray : public TROArray<std::int32_t> {
public:
  IntegerArray() : TROArray("IntegerArray") {}
};
class TROIntegerArray : public TROArray<std::int32_t> {
public:
  TROIntegerArray() : TROArray("TROIntegerArray") {}
};
class StringArray : public TROArray<std::string> {
public:
  StringArray() : TROArray("StringArray") {}
};
using IntegerArrayEnumerator = TROArrayEnumerator<std::int32_t>;
using TROIntegerArrayEnumerator = TROArrayEnumerator<std::int32_t>;
using StringArrayEnumerator = TROArrayEnumerator<std::string>;

}  // namespace kivu
