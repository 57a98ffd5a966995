qv_add_tests(
  tst_appearance.cpp
  tst_desktop_portal_keyring.cpp
  tst_list_tab_order.cpp
  tst_palette_typography.cpp
  tst_theme_controls.cpp
)
