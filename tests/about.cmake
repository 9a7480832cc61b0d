# The About window, opened from the question window's Help menu.
lovirana_add_test(test_about_window test_about_window.cpp)
