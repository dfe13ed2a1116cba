#pragma once
// Which Firebird client library is used: the one for on-disk structure 10.1
// or the one for 12.0. One type for the database layer and the settings that
// store the choice.
namespace kivu {

enum TFBLibFileType : int { flft10, flft12 };

}  // namespace kivu
