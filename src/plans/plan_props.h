#pragma once
// Accessors of the settings fields of a plan's parts: a read Name() and a
// setter SetName(v) over the field FName.
#include <string>
#include <utility>

#define KIVU_PLAN_PROP(Type, Name) \
  Type Name() const { return F##Name; } \
  void Set##Name(Type aValue) { F##Name = aValue; }
#define KIVU_PLAN_TEXT(Name) \
  const std::string& Name() const { return F##Name; } \
  void Set##Name(std::string aValue) { F##Name = std::move(aValue); }
