/*
 * Makes a new P-256 key and a certificate signed with that same key, then serves one fixed body
 * over TLS from a background thread until destroyed.
 */
#include "update/SelfSignedServer.h"

#include <httplib.h>

namespace support {

SelfSignedServer::SelfSignedServer(const std::string& body) {
    constexpr const char* kHost = "127.0.0.1";
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // The issuer is the subject itself, so no other certificate vouches for this one.
    X509_set_issuer_name(certificate.get(), name);
    // Now lies in the middle of two valid hours, so the dates give a client no reason to refuse.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    server_->Get(".*", [body](const auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    port_ = server_->bind_to_any_port(kHost);
    if (port_ <= 0) std::abort();
    // The constructor waits until the loop runs: stop() does nothing to a server that is not
    // running yet, and join() would then hang.
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

SelfSignedServer::~SelfSignedServer() {
    server_->stop();
    listener_.join();
}

}  // namespace support
