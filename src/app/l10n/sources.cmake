# Greek and Albanian wordings, one pair per area (README.md here); English is the source text.
list(APPEND APP_TS
  l10n/api_el.ts
  l10n/api_sq.ts
  l10n/auth_el.ts
  l10n/auth_sq.ts
  l10n/dashboard_el.ts
  l10n/dashboard_sq.ts
  l10n/host_el.ts
  l10n/host_sq.ts
  l10n/locale_el.ts
  l10n/locale_sq.ts
  l10n/notifications_el.ts
  l10n/notifications_sq.ts
  l10n/screen_el.ts
  l10n/screen_sq.ts
  l10n/settings_el.ts
  l10n/settings_sq.ts
  l10n/shell_el.ts
  l10n/shell_sq.ts
  l10n/theme_el.ts
  l10n/theme_sq.ts
  l10n/widgets_el.ts
  l10n/widgets_sq.ts
)
