// Passing the referral link on: a timeline post, a tweet, an e-mail, the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTextOption>
#include <QUrl>

#include <boost/make_shared.hpp>
#include <yajl/yajl_tree.h>

#include "components/api/bvAPIJson.h"
#include "components/net/http/bvNETCertificateManager.h"
#include "components/net/http/bvNETHttpPostRequest.h"
#include "components/net/http/bvNETHttpResponse.h"
#include "ui/signin/bvUIFacebookLoginDialog.h"
#include "ui/platform/bvUIHosts.h"
#include "ui/platform/bvUILogging.h"
#include "ui/mainwindow/bvUIMainMenuRequests.h"
#include "ui_bvUIMainMenu.h"
#include "ui/platform/bvUIExternalOpener.h"

namespace bvUI {

namespace {

// The Graph API's code for a token it no longer accepts.
const int kGraphTokenRejected = 190;

// The outcome readGraphAnswer takes from a Graph API reply body; both fields keep their defaults
// when the body is not JSON or has no "error" object.
struct GraphAnswer
{
    // True only when the parsed body holds an "error" object, whatever the HTTP status was.
    bool isError = false;
    // Stays 0 unless an error carries a code, so a reply without one never matches
    // kGraphTokenRejected.
    std::int64_t errorCode = 0;
};

// The Graph API reports a refusal as an "error" object, with a code.
GraphAnswer readGraphAnswer(const std::string& body)
{
    GraphAnswer answer;
    std::string message;
    // A body that does not parse gives a null tree: the answer then says "no error" and the HTTP
    // status alone decides.
    yajl_val tree = bvAPI::parseJson(body, message);
    const yajl_val error = tree ? bvAPI::jsonObject(tree, "error") : nullptr;
    if (error) {
        answer.isError = true;
        bvAPI::jsonInteger(error, "code", answer.errorCode);
    }
    // `error` points into the tree, so it must not be read after this free.
    if (tree)
        yajl_tree_free(tree);
    return answer;
}

QString encoded(const QString& value)
{
    // Percent-encodes every reserved character (a space becomes %20, '&' becomes %26), so the
    // value cannot end its query parameter early; the result is plain ASCII, so Latin-1 reads it
    // unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

void MainMenu::on_free_reward_love_facebook_clicked()
{
    showRewardPage(ui->free_reward_share_facebook);
    ui->free_reward_share_facebook_status->setWordWrapMode(QTextOption::WordWrap);
}

void MainMenu::on_free_reward_share_facebook_return_clicked()
{
    ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_love);
}

void MainMenu::on_free_reward_share_facebook_post_clicked()
{
    // An empty token means no sign-in yet; facebookAuthenticated is the path that stores a token
    // and then posts.
    if (!facebookAccessToken.isEmpty()) {
        postStatusOnFacebook();
        return;
    }
    facebookLoginDialog().start();
}

void MainMenu::facebookAuthenticated(QString accessToken)
{
    facebookAccessToken = accessToken;
    postStatusOnFacebook();
}

void MainMenu::postStatusOnFacebook()
{
    // The text is read when the post is sent, so after a sign-in the box's current wording goes
    // out.
    const std::string message = ui->free_reward_share_facebook_status->toPlainText().toStdString();
    auto request = boost::make_shared<bvNET::HttpPostRequest>();
    request->setUrl("https://" + hostTable().graphApiHost.toStdString() + "/v2.5/me/feed");
    request->setSSLVersion(1);
    request->setCipherList(bvNET::defaultCipherList());
    request->setCertificates(bvNET::CertificateManager::instance().certificates("cacert"));
    request->setParameter("link", referralLink);
    request->setParameter("message", message);
    request->setParameter("access_token", facebookAccessToken.toStdString());

    // The response is examined as soon as perform() returns it; a transport failure leaves the
    // page and the token as they were.
    const bvNET::HttpResponsePtr response = request->perform();
    if (!response) {
        BV_LOG_DEBUG(getLogger(), "post status error: no response");
        return;
    }
    if (response->errorCode() != 0) {
        BV_LOG_DEBUG(getLogger(), "post status error " << response->errorCode());
        return;
    }
    BV_LOG_DEBUG(getLogger(), "post status finished");
    BV_LOG_DEBUG(getLogger(), "post status data = " << response->body());

    // An error answer is not a post: the page stays for another try.
    const GraphAnswer answer = readGraphAnswer(response->body());
    // A reply of 200 with {"error":{"code":190}} counts as refused, and the token is cleared, so
    // the next click opens the sign-in again.
    const bool ok = response->httpStatus() >= 200 && response->httpStatus() <= 299 && !answer.isError;
    if (!ok) {
        if (answer.errorCode == kGraphTokenRejected)
            facebookAccessToken.clear();
        BV_LOG_DEBUG(getLogger(), "post status refused, HTTP status " << response->httpStatus());
        return;
    }
    // Only a post that succeeded returns to the reward page.
    ui->free_reward_stackedWidget->setCurrentWidget(ui->free_reward_love);
}

void MainMenu::on_free_reward_love_twitter_clicked()
{
    const QString link = QString::fromStdString(referralLink);
    // The translated sentence takes the account name, and the link is appended after a space; the
    // whole text is encoded once as the tweet's text parameter.
    const QString text = tr("I took back my online privacy with @%1. Encrypt your Internet connection for free with "
                            "bonus data.")
                             .arg(hostTable().twitterAccount)
                         + tr(" %1").arg(link);
    const QString url = "https://" + hostTable().twitterIntentHost + "/intent/tweet?text=" + encoded(text);
    ExternalOpener::open(QUrl(url, QUrl::TolerantMode));
}

void MainMenu::on_free_reward_love_email_clicked()
{
    // The two-argument arg() fills %1 and %2 in one pass, so percent sequences inside the encoded
    // subject are not taken as placeholders; the empty recipient leaves the address to the user.
    const QString url = QStringLiteral("mailto:?subject=%1&body=%2")
                            .arg(encoded(tr("Check out Brevanto!")),
                                 encoded(QString::fromStdString(referralEmailTemplate)));
    ExternalOpener::open(QUrl(url, QUrl::TolerantMode));
}

void MainMenu::on_free_reward_love_copy_and_paste_clicked()
{
    QApplication::clipboard()->setText(QString::fromStdString(referralLink), QClipboard::Clipboard);
    ui->free_reward_love_copy_and_paste->setText(tr("Copied"));
    // The button stays disabled and styled as busy; restoring it is left to resetTimer's timeout.
    ui->free_reward_love_copy_and_paste->setEnabled(false);
    ui->free_reward_love_copy_and_paste->setStyleSheet(kBusyButtonStyle);
    resetTimer.setSingleShot(true);
    resetTimer.start(kButtonResetMs);
}

}  // namespace bvUI
