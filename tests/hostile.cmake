# Hostile answer keys and pictures at start-up.
lovirana_add_test(test_hostile_content test_hostile_content.cpp)
