// How this install has registered with the cloud account, kept on the device in the plain record form under
// "logInData", for example {"isAnonymousRegistered":true,"isConnectedToApple":false,"isConnectedToGoogle":false}.
// The install's credentials are not part of it (see PlayFabInstallCredentials).
#pragma once

namespace PlayFab {

struct LogInData {
    bool isAnonymousRegistered = false;
    bool isConnectedToApple = false;
    bool isConnectedToGoogle = false;

    LogInData() = default;
    explicit LogInData(bool anonymousRegistered) : isAnonymousRegistered(anonymousRegistered) {}

    bool IsRegistered() const { return isAnonymousRegistered || isConnectedToApple || isConnectedToGoogle; }

    template <class V> void Fields(V& v) {
        v("isAnonymousRegistered", isAnonymousRegistered);
        v("isConnectedToApple", isConnectedToApple);
        v("isConnectedToGoogle", isConnectedToGoogle);
    }
};

} // namespace PlayFab
