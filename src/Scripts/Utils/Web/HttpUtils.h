#pragma once

#include <functional>
#include <string>

#include "common/Prelude.h"

namespace Games::Scripts::Utils::Extension {

/// Runs web requests beside the frames and across scene loads. Exactly one callback runs, in a later frame: the
/// first with the answer's text, or the second with the reason for any failure. Nothing is retried.
class HttpUtils : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    static HttpUtils& Instance();

    /// `onFailure` may be empty. Without `json` there is no body and no content type.
    static void SendRequest(std::string method, std::string url, Callback onSuccess, Callback onFailure = {},
                            std::string json = {});
    /// Uploads a JPEG as the form field "picture".
    static void SendPostRequest(std::string url, std::string_view picture, std::string_view fileName,
                                Callback onSuccess, Callback onFailure);
};

}  // namespace Games::Scripts::Utils::Extension
