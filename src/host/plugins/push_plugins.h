#pragma once
// Push messaging and its core configuration: the desktop has no push back
// end, so both channels answer every call with "not configured".

namespace qv::host {

void registerPushCoreConfigurationChannel();
void registerPushMessagingChannel();

} // namespace qv::host
