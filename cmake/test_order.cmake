# Read by ctest once the tests are known. They share notes for the length of a run: which layouts were opened, and how
# good each saved picture is. WholeRun judges those notes, so it comes last.

get_filename_component(notes run-notes ABSOLUTE)
add_test(ClearRunNotes rm -rf ${notes} ../shots/failed)
set_tests_properties(ClearRunNotes PROPERTIES FIXTURES_SETUP notes)
set_tests_properties(${ostrevan-tests_TESTS} PROPERTIES
    FIXTURES_REQUIRED notes ENVIRONMENT OSTREVAN_RUN_NOTES=${notes})

list(FILTER ostrevan-tests_TESTS EXCLUDE REGEX "^WholeRun\\.")
set_tests_properties(WholeRun.EveryLayoutWasOpened PROPERTIES DEPENDS "${ostrevan-tests_TESTS}")
