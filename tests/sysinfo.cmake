# The system-information lookup: the registry reads and the launcher against
# the in-memory registry, and the Windows backend against a real registry
# under wine.
lovirana_add_test(test_sysinfo_lookup test_sysinfo_lookup.cpp)

# Cross-compiles the lookup with its Windows backend (mingw-w64) and runs it
# under wine in a throwaway prefix; skipped when either tool is missing.
add_test(NAME sysinfo_registry_wine
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wine/run_registry_wine_test.sh
          ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/wine)
set_tests_properties(sysinfo_registry_wine PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
