#pragma once

#include <string>

namespace dusk {

/// Where the publisher's web services are, each as "scheme://host[:port]". They start out as the build settings say.
/// An empty one has no host configured: it is never asked, and the game acts as if it were offline.
struct ServiceUrls {
    static ServiceUrls& get();

    std::string contentDelivery;
    std::string policyPages;
    std::string gdprPage;
};

}  // namespace dusk
