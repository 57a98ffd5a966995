qv_add_tests(
  tst_auth_models.cpp
  tst_auth_session.cpp
  tst_auth_session_qml.cpp
  tst_salon_select_screen.cpp
  tst_sign_in_screen.cpp
)
