# Open the About window from the Help menu ("Справка" → "О программе"), then
# close it with Esc; the question window stays.
click "$main" 27 8
xdotool key Down Return
sleep 0.3
about=$(window_id "О программе Ловирана")
shot "$about" about
xdotool windowactivate --sync "$about" 2>/dev/null || true
xdotool key Escape
gone "О программе Ловирана"
window_id "Ловирана" >/dev/null
