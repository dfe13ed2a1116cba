#pragma once
// The folders of this checkout and of its build, for the tests that read the
// shipped data or leave pictures and documents to look at. They come from one
// source compiled with them, so every other test source has the same compile
// line in any clone and comes from the compiler cache another clone filled.

namespace kivu::test {

const char* SourceTreeFolder();  // the checkout
const char* BuildTreeFolder();   // the build's top folder
const char* ArtifactsFolder();   // <build>/artifacts
const char* SupportDatabaseTool();  // the built tool that writes the shipped support databases

}  // namespace kivu::test
