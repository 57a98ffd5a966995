# features/calendar: the week calendar with its endless week strip, staff chips and the day timeline.
list(APPEND APP_SOURCES
  features/calendar/data/calendar_mock.cpp
  features/calendar/data/calendar_mock.h
  features/calendar/presentation/calendar_controller.cpp
  features/calendar/presentation/calendar_controller.h
  features/calendar/presentation/calendar_weeks.cpp
  features/calendar/presentation/calendar_weeks.h
  features/calendar/presentation/day_timeline.cpp
  features/calendar/presentation/day_timeline.h
)
list(APPEND APP_QML
  features/calendar/presentation/CalendarScreen.qml
  features/calendar/presentation/DayTimelineView.qml
  features/calendar/presentation/EventBlock.qml
  features/calendar/presentation/WeekStrip.qml
)
