# features/integrations: the booking link and QR, website embed, Google, WhatsApp and Stripe.
list(APPEND APP_SOURCES
  features/integrations/data/integrations_api.cpp
  features/integrations/data/integrations_api.h
  features/integrations/data/integrations_providers.cpp
  features/integrations/data/integrations_providers.h
  features/integrations/presentation/booking_link_controller.cpp
  features/integrations/presentation/booking_link_controller.h
  features/integrations/presentation/google_integration_controller.cpp
  features/integrations/presentation/google_integration_controller.h
  features/integrations/presentation/integration_actions.cpp
  features/integrations/presentation/integration_actions.h
  features/integrations/presentation/integrations_controller.cpp
  features/integrations/presentation/integrations_controller.h
  features/integrations/presentation/whatsapp_integration_controller.cpp
  features/integrations/presentation/whatsapp_integration_controller.h
)
list(APPEND APP_QML
  features/integrations/presentation/BookingLinkScreen.qml
  features/integrations/presentation/EmbedScreen.qml
  features/integrations/presentation/GoogleIntegrationScreen.qml
  features/integrations/presentation/IntegrationButton.qml
  features/integrations/presentation/IntegrationIntro.qml
  features/integrations/presentation/IntegrationScreenFrame.qml
  features/integrations/presentation/IntegrationsScreen.qml
  features/integrations/presentation/SelectableServerText.qml
  features/integrations/presentation/StripeIntegrationScreen.qml
  features/integrations/presentation/WhatsAppIntegrationScreen.qml
)
