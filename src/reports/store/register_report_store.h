#pragma once
namespace kivu {

// Declares the store's pipelines to the template contract and hands the
// custom report folder to the report settings (the custom printer
// settings file lives there). Called once from the program's start-up; a
// second call does nothing.
void RegisterReportStoreServices();

}  // namespace kivu
