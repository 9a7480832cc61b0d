# Answering, moving between the questions and the results window.
lovirana_add_test(test_answering test_answering.cpp)
lovirana_add_test(test_results_window test_results_window.cpp)
