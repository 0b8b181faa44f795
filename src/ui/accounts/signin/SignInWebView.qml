import QtQuick
import QtWebEngine
import Quillon.Accounts

/// The service's pages, with no memory of any earlier sign-in. Only a Loader may refer to this file, because
/// importing Qt WebEngine takes longer than the whole start of the application.
WebEngineView {
    id: root

    required property ConnectOAuthAccountDialog signIn
    readonly property int errorAborted: -3

    profile: WebEngineProfile { offTheRecord: true }
    // Under any other policy a redirect to "urn:" or to our own scheme may fail without being offered below.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    settings.errorPageEnabled: false

    onNavigationRequested: request => signIn.allowNavigation(request.url) ? request.accept() : request.reject()
    onNewWindowRequested: request => { if (request.userInitiated) signIn.openLink(request.requestedUrl) }
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadStartedStatus) {
            signIn.navigationStarting(load.url)
            return
        }
        const failed = load.status === WebEngineView.LoadFailedStatus && load.errorCode !== errorAborted
        signIn.navigationCompleted(load.url, title, failed ? load.errorString || String(load.errorCode) : "")
    }
    // Unhandled, a page's console goes to our log together with its whole address.
    onJavaScriptConsoleMessage: {}
    onContextMenuRequested: request => request.accepted = true
    Component.onCompleted: url = signIn.signInUrl
}
