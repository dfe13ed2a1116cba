# The deterministic batch client population, shared by the batch tests and
# the batch benchmark (included from both; defined once).
if(NOT TARGET kivu_test_batch_clients)
  add_library(kivu_test_batch_clients STATIC ${PROJECT_SOURCE_DIR}/tests/support/batch_client_generator.cpp)
  target_include_directories(kivu_test_batch_clients PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kivu_test_batch_clients PUBLIC kivu_db_access kivu_model kivu_shared)
endif()
