qv_add_tests(
  tst_calendar_screen.cpp
  tst_calendar_weeks.cpp
  tst_day_timeline.cpp
)
