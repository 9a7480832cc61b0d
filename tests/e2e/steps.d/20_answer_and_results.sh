# Answer question 1 by clicking the picture of answer а, accept it with the
# tick, then open the results with the cross and close them with their OK.
click "$main" 200 340
click "$main" 730 325
shot "$main" question_2
click "$main" 860 325
results=$(window_id "Результат теста")
shot "$results" results
# The OK button at (456, 376), 137 x 49 pixels.
click "$results" 524 400
gone "Результат теста"
