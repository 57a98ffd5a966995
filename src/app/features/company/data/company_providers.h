#pragma once
// Providers of the company screen. Without a signed-in branch the profile
// fails with "Not ready" and nothing is requested.

#include "features/auth/data/session_cache.h"
#include "features/company/data/company_api.h"

#include <memory>

namespace qv {

extern const state::Provider<std::shared_ptr<CompanyApi>> companyApiProvider;
extern const SessionProvider<CompanyProfile> companyProfileProvider;

} // namespace qv
