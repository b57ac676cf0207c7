#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace support {

/// An HTTPS server on the loopback address whose certificate names that address, but is signed by nobody of note.
class SelfSignedServer {
public:
    /// Gives this body to every request.
    explicit SelfSignedServer(const std::string& body);
    ~SelfSignedServer();

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace support
