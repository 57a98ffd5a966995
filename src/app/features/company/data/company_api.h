#pragma once
// The company profile, read from "/settings" with a request of its own (the
// business settings keep theirs; neither refreshes the other).

#include "features/company/data/company_profile.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace qv {

class ApiClient;

class CompanyApi {
public:
    explicit CompanyApi(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    QCoro::Task<CompanyProfile> show() const;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace qv
