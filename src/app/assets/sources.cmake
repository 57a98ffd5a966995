# Embedded fonts (fetched by scripts/setup, see tools/fonts/extract.sh) and images.
list(APPEND APP_ASSETS
  assets/fonts/fraunces-latin-300-normal.woff2
  assets/fonts/fraunces-latin-400-normal.woff2
  assets/fonts/fraunces-latin-500-normal.woff2
  assets/fonts/fraunces-latin-600-normal.woff2
  assets/fonts/fraunces-latin-700-normal.woff2
  assets/fonts/fraunces-latin-ext-300-normal.woff2
  assets/fonts/fraunces-latin-ext-400-normal.woff2
  assets/fonts/fraunces-latin-ext-500-normal.woff2
  assets/fonts/fraunces-latin-ext-600-normal.woff2
  assets/fonts/fraunces-latin-ext-700-normal.woff2
  assets/fonts/material-icons-outlined.woff2
  assets/fonts/material-icons-round.woff2
  assets/fonts/outfit-latin-300-normal.woff2
  assets/fonts/outfit-latin-400-normal.woff2
  assets/fonts/outfit-latin-500-normal.woff2
  assets/fonts/outfit-latin-600-normal.woff2
  assets/fonts/outfit-latin-700-normal.woff2
  assets/fonts/outfit-latin-ext-300-normal.woff2
  assets/fonts/outfit-latin-ext-400-normal.woff2
  assets/fonts/outfit-latin-ext-500-normal.woff2
  assets/fonts/outfit-latin-ext-600-normal.woff2
  assets/fonts/outfit-latin-ext-700-normal.woff2
  assets/images/brand_mark.png
)
