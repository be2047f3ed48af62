<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Brevanto VPN の重要なアップデートがダウンロードされました。Brevanto ネットワークを引き続き使用するには、インストールが必要です。</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>アップデートが必要です</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>アップデートを準備しています...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>新しいアップデートを準備しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>新しいアップデートがあります！</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Brevanto VPN を最新バージョンにアップデートしてください。</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>切断されました</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN は切断されました。接続は現在保護されていません。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>少々お待ちください。インターネット接続を暗号化しています。</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN に接続しました</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>安全な VPN サーバー &lt;b&gt;%1&lt;/b&gt; に接続しました。</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>パブリック IP:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>広告トラッカーのブロック:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>トレントアプリが動作中です (エラー)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;トレントアプリ &lt;b&gt;%1&lt;/b&gt; がまだ開いています。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>アプリを閉じてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>広告トラッカーの除去</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>過去 30 日間にブロックした広告トラッカー:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>30 日前</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>15 日前</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>広告トラッカーのブロック</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>インターネット接続がありません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;現在インターネットに接続されていないようです。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;接続を確認してもう一度お試しください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;データの &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; を使用しました&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;ご利用いただけるデータは毎月 &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; です。保護データを使い切ると、保護されなくなります。 &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;今すぐ無制限にアップグレード!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>今すぐアップグレード</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>過去 30 日間の使用量</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;お使いの Pelko VPN には毎月 &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; が含まれます&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>合計データ </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;保護データを増やしましょう&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;タスクを達成して帯域を増やしましょう!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>友達に紹介</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brevanto を友達や家族、同僚に紹介すると、参加した友達 1 人につき &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; を追加でプレゼント!&lt;p&gt;下のボタンをクリックして、好きなだけ招待を送りましょう。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Facebook で共有</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Twitter で共有</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>メールで共有</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>リンクをコピー &amp;&amp; 貼り付け</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;アカウントに 2 台目のデバイスを追加しませんか? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Pelko VPN プランは最大 5 台のデバイスで使えます!&lt;br/&gt;&lt;br/&gt;追加したいデバイスで Brevanto をダウンロードしてインストールし、ログインするだけです。&lt;br/&gt;&lt;br/&gt;2 台目のデバイスが追加されると、Pelko VPN プランに &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; の保護データを追加します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;5 日間保護を続けましょう! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;5 日連続で毎日 Brevanto をオンにすると、Pelko VPN に &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; を追加します。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;とても簡単です! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;特典を獲得したらメールでお知らせします。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Brevanto を 5 日間使う</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>メールアドレスの確認</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brevanto にご登録いただいた際、アカウントの確認をお願いするメールをお送りしました。&lt;p&gt;&lt;span style=" font-size:12px;"&gt;そのメールのリンクをクリックすると、Pelko VPN プランに &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; の保護データを追加します!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>メールアドレスを変更</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>確認メールを再送信</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;地域を切り替えましょう!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;上の国旗をクリックするか、設定で「地域を選択」を押してください。 &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;別の地域に切り替えると、Pelko VPN プランに &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; の保護データを追加します!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>地域を切り替える</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Twitter で Brevanto をフォロー!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Twitter でフォローすると &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; の保護データをプレゼント。 &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;オンラインプライバシーの話題に参加して、私たちとつながりましょう! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;皆さまの声をいつでもお待ちしています。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Twitter で Brevanto をフォロー</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Twitter で Brevanto をフォロー!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デバイスを追加</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;別のデバイスを追加すると 250MB を追加でプレゼント。Brevanto のダウンロードリンクを自分宛てに送るか、デバイスのアプリストアで検索してください。 &lt;/p&gt;&lt;p&gt;登録されているメールアドレス:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>ダウンロードリンクをメールで送る</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>ダウンロードリンクを SMS で送る</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>メールアドレスを変更</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>確認メールを再送信</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>SMS を送信</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>下に電話番号を入力すると、ダウンロードリンクをお使いの電話に送信します。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
        <translation>新しいメールアドレスを入力すると、アカウント確認用のリンクを送信します。</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>メールアドレスの変更</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;メールアドレスを次のように変更します
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;注意: 変更後に再度サインインが必要になる場合があります。
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>一般の特典</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>一般の特典のテキスト。</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>Brevanto を&lt;b&gt;使う&lt;/b&gt;理由や&lt;b&gt;好きな&lt;/b&gt;理由を友達に伝えて、250MB を無料でゲット!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Facebook に投稿</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>もっと欲しいですか?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;デバイスを 24 時間 365 日保護: &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;無制限のデータ保護&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;広告による追跡をストップ&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; してブラウジングの習慣を守ります。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;インターネット接続を保護:&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; 銀行レベルの暗号化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>データ量の上限に達しました!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;インターネット接続を元に戻すには Brevanto を &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; にしてください。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;今すぐ Marvo VPN (無制限) にアップグレードして、上限の心配から解放されましょう!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>BREVANTO をオフにする</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto はオフになりました。&lt;/p&gt;&lt;p&gt;来月また 250MB が付与されます。データを獲得するか Marvo VPN にアップグレードすると、引き続き Brevanto を使えます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>今月のデータ量の上限に達しました。</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>無料データを獲得</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>使用量</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>特典</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>現在地:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>接続状態:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>広告トラッカーのブロック:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Brevanto へようこそ!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>銀行レベルの暗号化</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto は銀行が信頼するのと同じ暗号化で、お客様のデータとオンライン上の身元を守ります。</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>地域の切り替え</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>お住まいの国で特定のサイトやサービスがブロックされていませんか? Brevanto なら制限なくインターネットを楽しめます!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>無制限のデータ</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Marvo VPN にアップグレードして、思う存分ブラウジングしましょう。データ上限の心配はもういりません!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Brevanto にサインイン</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードの再設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;アカウントを無料で作成&lt;/span&gt;しましょう!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>無料で登録!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;アカウントを作成すると、Brevanto の&lt;span style=" text-decoration: underline;"&gt;利用規約&lt;/span&gt;に同意したものとみなされます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;アカウントをお持ちですか? 今すぐ&lt;span style=" font-weight:600; text-decoration: underline;"&gt;サインイン&lt;/span&gt;!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>パスワードを作成</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto はオープンソースソフトウェアによって実現されています&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;無断転載を禁じます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サインインが必要な Wi-Fi ホットスポットに接続しているようです。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>ホットスポットを検出しました</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;続行する前に Wi-Fi ホットスポットにサインインしてください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Wi-Fi セキュリティ オン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;保護されていない WiFi ネットワークに接続すると、VPN が自動的にオンになります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;これで公共の Wi-Fi でも安心してインターネットを利用できます。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>ありがとう</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;続行する前にプロキシサーバーにサインインしてください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>プロキシへのサインインが必要です</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サインインが必要なプロキシサーバーを経由しているようです。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;安全な接続を確立しています。&lt;/p&gt;&lt;p align="center"&gt;60 秒以内に安全にブラウジングできるようになります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Facebookで認証</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>ページを読み込み中:</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: オンラインのプライバシーとデータ保護</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>このページを表示できません。Brevanto VPN の一部が見つからないか、破損しています。Brevanto VPN を再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>アクションボタン</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>太字の見出し</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>画像領域</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>AppletDialog</name>
    <message>
        <source>Brevanto</source>
        <translation>Brevanto</translation>
    </message>
</context>
<context>
    <name>ConnectionStatusWidget</name>
    <message>
        <source>PushButton</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>保護中</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>テキスト
テキスト</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Torrent 利用中も身を守りましょう</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Torrent の通信が露出しています! Brevanto Bralin にアップグレードして安全に Torrent を利用しましょう。</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>Brevanto - チュートリアル</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Brevanto へようこそ!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto は接続中です</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto は切断されています。盾をクリックして接続します。</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto は接続されています</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Brevanto VPN に接続済み</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Brevanto VPN から切断中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Brevanto VPN に接続されていません</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Brevanto VPN に接続中</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>接続をキャンセルしています...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>少々お待ちください。インターネット接続を暗号化しています。</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>再接続中...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto 最適化</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>リージョンを切り替えています</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>%1 に切り替えています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断されました</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN は切断されました。接続は保護されていません。</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>トンネルドライバーの問題</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>お困りの際はサポートチームまでご連絡ください: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>インターネット接続がありません</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>インターネットに接続されていません。接続を確認してください。再接続します。</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>サーバーが見つかりません</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>接続できるサーバーが見つかりませんでした。前のリージョンに戻します。</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>ホットスポットを検出しました</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Wi-Fi ホットスポットが Brevanto ネットワークへの接続を妨げています。</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>HTTP プロキシを検出しました</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>HTTP プロキシが Brevanto ネットワークへの接続を妨げています。</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>おっと!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>こちら側で軽微な問題が発生したようです。1、2 分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>リージョンの切り替えは無効です</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Torrent クライアントを終了して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>新しいアップデートがあります!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Brevanto VPN を最新バージョンにアップデートしてください。</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Brevanto はこのコンピューターの別のユーザーによって接続されています。</translation>
    </message>
</context>
<context>
    <name>bvUI::MainMenu</name>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store.&lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;別のデバイスを追加すると 250MB を追加でプレゼント。Brevanto のダウンロードリンクを自分宛てに送るか、デバイスのアプリストアで検索してください。&lt;/p&gt;&lt;p&gt;登録されているメールアドレス:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>確認メールを送信しました!</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;トレントアプリ &lt;b&gt;%1&lt;/b&gt; がまだ開いています。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>ダウンロードリンクをメールで送る</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>リンクをコピー &amp;&amp; 貼り付け</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>確認メールを再送信</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;メールアドレスを次に変更します&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;ご注意: 変更後にもう一度サインインが必要になる場合があります。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>@%1 でオンラインのプライバシーを取り戻しました。ボーナスデータ付きで、インターネット接続を無料で暗号化しよう。</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Brevanto をチェック!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 保護中 - %2 に接続済み</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 接続中</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 %2 に接続中</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 切断中</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 インターネットに接続できません</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 保護されていません - アイコンをクリックして接続</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Torrent 最適化が有効です</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto が Torrent の利用を検出し、保護のため Torrent 最適化に切り替えました。</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto は切断されています</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>このプランでは Torrent の通信はサポートされていません。Brevanto Quenta VPN へのアップグレードについてお問い合わせください。</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Torrent 利用中も身を守りましょう</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Torrent の通信が露出しています! Brevanto Quenta VPN へのアップグレードについてお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;無断転載を禁じます。</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - バージョン情報</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto はオープンソースソフトウェアで実現されています。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>地域を選択</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto 最適化</translation>
    </message>
</context>
<context>
    <name>bvUI::AboutDialog</name>
    <message>
        <source>Brevanto VPN </source>
        <translation>Brevanto VPN </translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController::Impl</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>ご利用状況: 読み込み中...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Wi-Fi セキュリティ</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>保護を有効にする</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>警告を無効にする</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>起動時に開く</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>サポートに連絡</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>トラブルシューティングログを表示</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>%1 を終了(&amp;U)</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新です</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Brevanto の保護: オフ</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>接続をキャンセル</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Brevanto の保護: オン</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切断中...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>切断をキャンセル</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>インターネット接続がありません</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Wi-Fi ホットスポットへのサインインを待っています</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>プロキシ認証を待っています</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>データ圧縮: オン</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>データ圧縮: オフ</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>広告トラッカーのブロック: オン</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>広告トラッカーのブロック: オフ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>サインアウト (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>今すぐアップグレード</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>広告トラッカーのブロック:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>ご利用状況: 無制限</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>広告トラッカーのブロック:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Your usage: %1 of %2 (%3%)</source>
        <translation>ご利用状況: %2 中 %1 (%3%)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>データの %1% を使用しました</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>ご利用可能なデータは &lt;strong&gt;%1&lt;/strong&gt; です。保護用のデータを使い切ると、保護されなくなります。&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;今すぐ無制限プランにアップグレード&lt;/strong&gt;して、上限を気にせずご利用ください！</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>保護データの %1% を使用しました！</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>保護データの残りは %1 です。</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>無制限にアップグレード</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>今すぐアップグレード</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>データ通信量の上限に達しました</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>今すぐアップグレードして、すべてのデバイスで無制限のデータ保護を！</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>ご利用の Brevanto VPN には &lt;b&gt;%1&lt;/b&gt; が含まれます</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>地域を切り替えています...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Brevanto 最適化&lt;/b&gt; に切り替えています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto 最適化&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 地域に切り替えています。しばらくお待ちください。</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - ようこそ</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>アカウント作成</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Brevanto Wi-Fi セキュリティ</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>公共の Wi-Fi でもプライバシーと安全を確保</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>提供</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>Brevanto Wi-Fi セキュリティは Wi-Fi ネットワークの安全性を自動的に確認し、安全ではないネットワークに接続したときにデバイスで送受信されるすべてのデータを暗号化します。</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>無料。設定は一度だけ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>警告 - Wi-Fi が安全ではありません</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>選択を記憶する</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>安全ではない Wi-Fi ネットワークへの接続を Brevanto が検出しました。インターネットの閲覧内容や個人情報が他人に見られる可能性があります。 

Wi-Fi セキュリティを有効にすると、安全ではないネットワークでデータが自動的に暗号化されます。</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>メールアドレスとパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>このパスワードは短すぎます</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>メールアドレスが無効です。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>メールアドレスが無効で、パスワードが一致しません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>メールアドレスとパスワードの長さが無効です。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>パスワードは4文字以上にしてください。</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>パスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>パスワードが一致しません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>警告 - Wi-Fi が安全ではありません</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>安全ではない Wi-Fi ネットワークに接続しています。インターネットの閲覧内容や個人情報が他人に見られる可能性があります。 

Wi-Fi セキュリティを有効にすると、安全ではないネットワークでデータが自動的に暗号化されます。</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>選択を記憶する</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>問題が発生しました！Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>有効なメールアドレスを入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>有効なパスワードを入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>デバイスが存在しません。Brevanto のウェブサイトでアカウントのデバイス一覧を管理してください。</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>入力されたメールアドレスは無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>もう一度サインインするか、Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>無効なクライアントです。</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>セッションがタイムアウトしました。Brevanto を終了してもう一度お試しいただくか、サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Brevanto を終了してもう一度お試しいただくか、サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>サインアウトしてもう一度お試しいただくか、サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>認証情報を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>アカウントは有効ではありません。Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>この加入者は Brevanto ネットワークに属していません</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>このメールアドレスは別のアカウントで使用されています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>登録中にエラーが発生しました。Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>この引き換えコードはすでに使用されています。</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>申し訳ありません。この Brevanto アカウントは Mac と Windows ではご利用いただけません。</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>デバイス数の上限に達しました。デバイスを削除するか、プランをアップグレードしてください：%1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>このデバイスは登録できません。このデバイスの種類に対応するプランがありません。</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>後でもう一度お試しいただくか、Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>問題が発生しました。Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>このメールアドレスに関連付けられたアカウントはありません</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>API エラー：(%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>HTTP エラー：(HTTP%1)。</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>HTTP プロキシによりサインインできません。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>サインイン中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>インターネットに接続できませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Brevanto サービスに接続できませんでした。しばらくしてからもう一度お試しください。(NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>アカウントを読み込んでいます...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>サインインエラー</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>サインアウトしました</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>問題が発生しました！Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>有効なメールアドレスを入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>有効なパスワードを入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>デバイスが存在しません。Brevanto のウェブサイトでアカウントのデバイス一覧を管理してください。</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>入力されたメールアドレスは無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>もう一度サインインするか、Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>無効なクライアントです。</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>セッションがタイムアウトしました。Brevanto を終了して再度お試しいただくか、サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Brevanto を終了してもう一度お試しいただくか、サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>サインアウトしてもう一度お試しいただくか、サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>認証情報を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>アカウントは有効ではありません。Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>この加入者は Brevanto ネットワークに属していません</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>このメールアドレスは別のアカウントで使用されています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>登録中にエラーが発生しました。Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>この引き換えコードはすでに使用されています。</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>申し訳ありません。この Brevanto アカウントは Mac と Windows ではご利用いただけません。</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>デバイス数の上限に達しました。デバイスを削除するか、プランをアップグレードしてください：%1。</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>このデバイスは登録できません。このデバイスの種類に対応するプランがありません。</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>後でもう一度お試しいただくか、Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>問題が発生しました。Brevanto サポート（%1）までお問い合わせください。</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>このメールアドレスに関連付けられたアカウントはありません</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>API エラー：(%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>HTTP エラー：(HTTP%1)。</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>HTTP プロキシによりサインインできません。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>サインイン中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>インターネットに接続できませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Brevanto サービスに接続できませんでした。しばらくしてからもう一度お試しください。(NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>アカウントを作成しています...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>アカウント作成エラー</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Brevanto エラー</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto は DMG イメージからは実行できません。Brevanto VPN アプリケーションをアプリケーションフォルダにコピーし、そこから起動してください。</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto は必要なシステムコンポーネントをインストールできませんでした。Brevanto を再起動してください。</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>トレントクライアントが検出されました</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>地域の切り替えは無効になっています。</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto に必要なシステムコンポーネントが見つかりませんでした。Brevanto を再起動してください。</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Brevanto に必要な重要なシステムコンポーネントが停止しました。Brevanto を再起動してください。</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Brevanto VPN をアップデート</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Brevanto VPN をアップデートしますか？</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>アップデート中はアプリケーションが終了します。</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Brevanto VPN をアップデートしています</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>アップデートが完了するとアプリケーションが再起動します。</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>アップデートエラー</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>アップデートに失敗しました。空いているポートを取得できません。</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>アップデートに失敗しました。インストーラーの設定ファイルを保存できません。</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>アップデートに失敗しました。インストーラーのフォルダが %1 にありません。</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>アップデートに失敗しました。インストーラーのプロセスを開始できません。</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>アップデートに失敗しました。このバージョンはこのコンピューターで既にインストールまたは試行されているため、今後は表示されません。</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>アップデートに失敗しました。このアップデートには Brevanto の署名がないため、インストールされませんでした。今後は表示されません。</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Wi-Fi セキュリティ</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>安全でない Wi-Fi ネットワークに接続しました。サインインして接続を保護してください。</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>安全でない Wi-Fi ネットワークを保護しました。</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Brevanto に接続しています...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>安全な接続を確立しています。しばらくお待ちください。最大 60 秒かかる場合があります。</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto 最適化</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>保護されていません</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>インターネットが検出されません</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>現在インターネットに接続されていないようです。</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>ホットスポットを検出しました</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>サインインが必要な Wi-Fi ホットスポットに接続しているようです。</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>プロキシサーバーが検出されました</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>サインインが必要なプロキシサーバーを経由しているようです。</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>インターネットに接続されていません。接続を確認してください。再接続します。</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Wi-Fi ホットスポットが Brevanto ネットワークへの接続を妨げています。</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>HTTP プロキシを検出しました</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>HTTP プロキシが Brevanto ネットワークへの接続を妨げています。</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>接続できるサーバーが見つかりませんでした。前の地域に戻します。</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>接続できるサーバーが見つかりませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>サーバーが見つかりません</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>トンネルドライバーの問題</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>サポートチーム</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>までお問い合わせください。</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>おっと。</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>こちら側で軽微な問題が発生したようです。1、2 分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>セキュアトンネルの問題</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>おっと、安全な接続を確立できませんでした。もう一度お試しください！</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Brevanto はこのコンピューターの別のユーザーによって接続されています。</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>%1 を表示するプログラムを開けませんでした。</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>ウェブブラウザーを開けませんでした。ブラウザーで %1 を開いてください。</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>オープンソースソフトウェアの表示を開くプログラムを開けませんでした。表示は %1 にあります。</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>トラブルシューティング用のログは %1 に保存されましたが、表示するファイルブラウザーを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;メニューバーに盾のアイコンが表示されているはずです。&lt;/span&gt;盾のアイコンは Brevanto の保護状態を示します。</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>ワンクリックでプライベートなブラウジング</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>どこへでも</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>世界中の地域から選べます</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>公共の Wi-Fi でも安全</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>オープンなネットワークでもデータを暗号化</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>いつでも保護</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>盾のアイコンで安全な状態がわかります</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>速くてかんたん</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>サインインかアカウント作成で始めましょう</translation>
    </message>
</context>
</TS>
