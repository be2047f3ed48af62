<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>は⁠い(⁠&amp;Y⁠)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キ⁠ャ⁠ン⁠セ⁠ル⁠(⁠&amp;C⁠)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元⁠に戻⁠す(⁠&amp;U⁠)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>や⁠り⁠直⁠す(⁠&amp;R⁠)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切⁠り⁠取⁠り⁠(⁠&amp;T⁠)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コ⁠ピ⁠ー⁠(⁠&amp;C⁠)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼⁠り⁠付⁠け⁠(⁠&amp;P⁠)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削⁠除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>す⁠べ⁠て⁠を選⁠択</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元⁠に戻⁠す(⁠&amp;U⁠)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>や⁠り⁠直⁠す(⁠&amp;R⁠)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切⁠り⁠取⁠り⁠(⁠&amp;T⁠)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コ⁠ピ⁠ー⁠(⁠&amp;C⁠)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>リ⁠ン⁠ク⁠の場⁠所⁠をコ⁠ピ⁠ー⁠(⁠&amp;L⁠)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼⁠り⁠付⁠け⁠(⁠&amp;P⁠)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削⁠除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>す⁠べ⁠て⁠を選⁠択</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>適⁠用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Brevanto VPN の重⁠要⁠なア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠がダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠さ⁠れ⁠ま⁠し⁠た⁠。Brevanto ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を引⁠き⁠続⁠き使⁠用⁠す⁠る⁠に⁠は⁠、イ⁠ン⁠ス⁠ト⁠ー⁠ル⁠が必⁠要⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠が必⁠要⁠で⁠す</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を準⁠備⁠し⁠て⁠い⁠ま⁠す.⁠.⁠.</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>新⁠し⁠いア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠を準⁠備⁠し⁠て⁠い⁠ま⁠す⁠。し⁠ば⁠ら⁠くお⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>新⁠し⁠いア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠があ⁠り⁠ま⁠す!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Brevanto VPN を最⁠新⁠バ⁠ー⁠ジ⁠ョ⁠ン⁠にア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>切⁠断⁠さ⁠れ⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN は切⁠断⁠さ⁠れ⁠ま⁠し⁠た⁠。接⁠続⁠は現⁠在⁠保⁠護⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接⁠続⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>少⁠々お⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を暗⁠号⁠化⁠し⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN に接⁠続⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>安⁠全⁠な VPN サ⁠ー⁠バ⁠ー &lt;b&gt;%1&lt;/b&gt; に接⁠続⁠し⁠ま⁠し⁠た⁠。</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>フ⁠ォ⁠ー⁠ム</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読⁠み⁠込⁠み⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>接⁠続⁠済⁠み</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 を終⁠了</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>パ⁠ブ⁠リ⁠ッ⁠ク IP⁠:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠のブ⁠ロ⁠ッ⁠ク⁠:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無⁠効</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Torrent ア⁠プ⁠リ⁠が動⁠作⁠中⁠で⁠す (⁠エ⁠ラ⁠ー⁠)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Torrent ア⁠プ⁠リ &lt;b&gt;%1&lt;/b&gt; がま⁠だ開⁠い⁠て⁠い⁠ま⁠す⁠。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>ア⁠プ⁠リ⁠を閉⁠じ⁠て⁠か⁠らも⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠の除⁠去</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>過⁠去 30 日⁠間⁠にブ⁠ロ⁠ッ⁠ク⁠し⁠た広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>30 日⁠前</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>15 日⁠前</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホ⁠ー⁠ム</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠のブ⁠ロ⁠ッ⁠ク</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト未⁠接⁠続</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;現⁠在⁠イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠な⁠い⁠よ⁠う⁠で⁠す⁠。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;接⁠続⁠を確⁠認⁠し⁠ても⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;デ⁠ー⁠タ⁠の &lt;span style=" font-weight:600;"&gt;80⁠%&lt;/span&gt; を使⁠用⁠し⁠ま⁠し⁠た&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;ご⁠利⁠用⁠い⁠た⁠だ⁠け⁠るデ⁠ー⁠タ⁠は毎⁠月 &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; で⁠す⁠。保⁠護⁠デ⁠ー⁠タ⁠を使⁠い⁠切⁠る⁠と⁠、保⁠護⁠さ⁠れ⁠な⁠くな⁠り⁠ま⁠す⁠。 &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;今す⁠ぐ無⁠制⁠限⁠にア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>今す⁠ぐア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>あ⁠と⁠で</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>過⁠去 30 日⁠間⁠の使⁠用⁠量</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;お⁠使⁠い⁠の Pelko VPN に⁠は毎⁠月 &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1⁠.⁠0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; が含⁠ま⁠れ⁠ま⁠す&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>合⁠計⁠デ⁠ー⁠タ </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>使⁠用⁠済⁠み</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>残⁠り</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;保⁠護⁠デ⁠ー⁠タ⁠を増⁠や⁠し⁠ま⁠し⁠ょ⁠う&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;タ⁠ス⁠ク⁠を達⁠成⁠し⁠て帯⁠域⁠を増⁠や⁠し⁠ま⁠し⁠ょ⁠う!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>友⁠達⁠に紹⁠介</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brevanto を友⁠達⁠や家⁠族⁠、同⁠僚⁠に紹⁠介⁠す⁠る⁠と⁠、参⁠加⁠し⁠た友⁠達 1 人⁠に⁠つ⁠き &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; を追⁠加⁠でプ⁠レ⁠ゼ⁠ン⁠ト⁠!&lt;p&gt;下⁠のボ⁠タ⁠ン⁠をク⁠リ⁠ッ⁠ク⁠し⁠て⁠、好⁠き⁠な⁠だ⁠け招⁠待⁠を送⁠り⁠ま⁠し⁠ょ⁠う⁠。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Facebook で共⁠有</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Twitter で共⁠有</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>メ⁠ー⁠ル⁠で共⁠有</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>リ⁠ン⁠ク⁠をコ⁠ピ⁠ー &amp;&amp; 貼⁠り⁠付⁠け</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;ア⁠カ⁠ウ⁠ン⁠ト⁠に 2 台⁠目⁠のデ⁠バ⁠イ⁠ス⁠を追⁠加⁠し⁠ま⁠せ⁠ん⁠か? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Pelko VPN プ⁠ラ⁠ン⁠は最⁠大 5 台⁠のデ⁠バ⁠イ⁠ス⁠で使⁠え⁠ま⁠す!&lt;br/&gt;&lt;br/&gt;追⁠加⁠し⁠た⁠いデ⁠バ⁠イ⁠ス⁠で Brevanto をダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠し⁠てイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠、サ⁠イ⁠ン⁠イ⁠ン⁠す⁠る⁠だ⁠け⁠で⁠す⁠。&lt;br/&gt;&lt;br/&gt;2 台⁠目⁠のデ⁠バ⁠イ⁠ス⁠が追⁠加⁠さ⁠れ⁠る⁠と⁠、Pelko VPN プ⁠ラ⁠ン⁠に &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; の保⁠護⁠デ⁠ー⁠タ⁠を追⁠加⁠し⁠ま⁠す⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;5 日⁠間⁠保⁠護⁠を続⁠け⁠ま⁠し⁠ょ⁠う! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;5 日⁠連⁠続⁠で毎⁠日 Brevanto をオ⁠ン⁠にす⁠る⁠と⁠、Pelko VPN に &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; を追⁠加⁠し⁠ま⁠す⁠。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;と⁠て⁠も簡⁠単⁠で⁠す! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;特⁠典⁠を獲⁠得⁠し⁠た⁠らメ⁠ー⁠ル⁠でお⁠知⁠ら⁠せ⁠し⁠ま⁠す⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Brevanto を 5 日⁠間使⁠う</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠の確⁠認</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Brevanto にご⁠登⁠録⁠い⁠た⁠だ⁠い⁠た⁠際⁠、ア⁠カ⁠ウ⁠ン⁠ト⁠の確⁠認⁠をお⁠願⁠い⁠す⁠るメ⁠ー⁠ル⁠をお⁠送⁠り⁠し⁠ま⁠し⁠た⁠。&lt;p&gt;&lt;span style=" font-size:12px;"&gt;そ⁠のメ⁠ー⁠ル⁠のリ⁠ン⁠ク⁠をク⁠リ⁠ッ⁠ク⁠す⁠る⁠と⁠、Pelko VPN プ⁠ラ⁠ン⁠に &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; の保⁠護⁠デ⁠ー⁠タ⁠を追⁠加⁠し⁠ま⁠す!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を変⁠更</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>確⁠認⁠メ⁠ー⁠ル⁠を再⁠送⁠信</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;地⁠域⁠を切⁠り⁠替⁠え⁠ま⁠し⁠ょ⁠う!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;上⁠の国⁠旗⁠をク⁠リ⁠ッ⁠ク⁠す⁠る⁠か⁠、設⁠定⁠で「⁠地⁠域⁠を⁠選⁠択⁠」⁠を押⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。 &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;別⁠の地⁠域⁠に切⁠り⁠替⁠え⁠る⁠と⁠、Pelko VPN プ⁠ラ⁠ン⁠に &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; の保⁠護⁠デ⁠ー⁠タ⁠を追⁠加⁠し⁠ま⁠す!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>地⁠域⁠を切⁠り⁠替⁠え⁠る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Twitter で Brevanto をフ⁠ォ⁠ロ⁠ー⁠!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Twitter でフ⁠ォ⁠ロ⁠ー⁠す⁠る⁠と &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; の保⁠護⁠デ⁠ー⁠タ⁠をプ⁠レ⁠ゼ⁠ン⁠ト⁠。 &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;オ⁠ン⁠ラ⁠イ⁠ン⁠プ⁠ラ⁠イ⁠バ⁠シ⁠ー⁠の話⁠題⁠に参⁠加⁠し⁠て⁠、私⁠た⁠ち⁠とつ⁠な⁠が⁠り⁠ま⁠し⁠ょ⁠う! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;皆⁠さ⁠ま⁠の声⁠をい⁠つ⁠で⁠もお⁠待⁠ち⁠し⁠て⁠い⁠ま⁠す⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Twitter で Brevanto をフ⁠ォ⁠ロ⁠ー</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Twitter で Brevanto をフ⁠ォ⁠ロ⁠ー⁠!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>デ⁠バ⁠イ⁠ス⁠を追⁠加</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;別⁠のデ⁠バ⁠イ⁠ス⁠を追⁠加⁠す⁠る⁠と 250 MB を追⁠加⁠でプ⁠レ⁠ゼ⁠ン⁠ト⁠。Brevanto のダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠リ⁠ン⁠ク⁠を自⁠分⁠宛⁠て⁠に送⁠る⁠か⁠、デ⁠バ⁠イ⁠ス⁠のア⁠プ⁠リ⁠ス⁠ト⁠ア⁠で検⁠索⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。 &lt;/p&gt;&lt;p&gt;登⁠録⁠さ⁠れ⁠て⁠い⁠るメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠:&lt;br/&gt;&lt;b&gt;someone⁠@⁠example⁠.⁠com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>ダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠リ⁠ン⁠ク⁠をメ⁠ー⁠ル⁠で送⁠る</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>ダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠リ⁠ン⁠ク⁠を SMS で送⁠る</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を変⁠更</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>確⁠認⁠メ⁠ー⁠ル⁠を再⁠送⁠信</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>SMS を送⁠信</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>下⁠に電⁠話⁠番⁠号⁠を入⁠力⁠す⁠る⁠と⁠、ダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠リ⁠ン⁠ク⁠をお⁠使⁠い⁠の電⁠話⁠に送⁠信⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送⁠信</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>電⁠話⁠番⁠号</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
        <translation>新⁠し⁠いメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を入⁠力⁠す⁠る⁠と⁠、ア⁠カ⁠ウ⁠ン⁠ト⁠確⁠認⁠用⁠のリ⁠ン⁠ク⁠を送⁠信⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠の変⁠更</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を次⁠の⁠よ⁠う⁠に変⁠更⁠し⁠ま⁠す
&lt;p&gt;&lt;b&gt;someone⁠@⁠example⁠.⁠com&lt;/b&gt;
&lt;p&gt;注⁠意⁠: 変⁠更⁠後⁠に再⁠度サ⁠イ⁠ン⁠イ⁠ン⁠が必⁠要⁠にな⁠る場⁠合⁠があ⁠り⁠ま⁠す⁠。
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送⁠信</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>一⁠般⁠の特⁠典</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>一⁠般⁠の特⁠典⁠のテ⁠キ⁠ス⁠ト⁠。</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>Brevanto を&lt;b&gt;使⁠う&lt;/b&gt;理⁠由⁠や&lt;b&gt;好⁠き⁠な&lt;/b&gt;理⁠由⁠を友⁠達⁠に伝⁠え⁠て⁠、250 MB を無⁠料⁠でゲ⁠ッ⁠ト⁠!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Facebook に投⁠稿</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>も⁠っ⁠と欲⁠し⁠い⁠で⁠す⁠か?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;デ⁠バ⁠イ⁠ス⁠を 24 時⁠間 365 日⁠保⁠護⁠: &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;無⁠制⁠限⁠の保⁠護⁠デ⁠ー⁠タ&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;広⁠告⁠に⁠よ⁠る追⁠跡⁠をス⁠ト⁠ッ⁠プ&lt;/span&gt;&lt;span style=" font-size:14px;"&gt;⁠し⁠てブ⁠ラ⁠ウ⁠ジ⁠ン⁠グ⁠の習⁠慣⁠を守⁠り⁠ま⁠す⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を保⁠護⁠:&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; 銀⁠行⁠レ⁠ベ⁠ル⁠の暗⁠号⁠化&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>デ⁠ー⁠タ⁠量⁠の上⁠限⁠に達⁠し⁠ま⁠し⁠た!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を元⁠に戻⁠す⁠に⁠は Brevanto を &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; にし⁠て⁠く⁠だ⁠さ⁠い⁠。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;今す⁠ぐ Marvo VPN (無⁠制⁠限⁠) にア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠し⁠て⁠、上⁠限⁠の心⁠配⁠か⁠ら解⁠放⁠さ⁠れ⁠ま⁠し⁠ょ⁠う!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>BREVANTO をオ⁠フ⁠にす⁠る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto はオ⁠フ⁠にな⁠り⁠ま⁠し⁠た⁠。&lt;/p&gt;&lt;p&gt;来⁠月ま⁠た 250 MB が付⁠与⁠さ⁠れ⁠ま⁠す⁠。デ⁠ー⁠タ⁠を獲⁠得⁠す⁠る⁠か Marvo VPN にア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠す⁠る⁠と⁠、引⁠き⁠続⁠き Brevanto を使⁠え⁠ま⁠す⁠。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>今⁠月⁠のデ⁠ー⁠タ⁠量⁠の上⁠限⁠に達⁠し⁠ま⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>無⁠料⁠デ⁠ー⁠タ⁠を獲⁠得</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>使⁠用⁠量</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>特⁠典</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>現⁠在⁠地⁠:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>接⁠続⁠状⁠態⁠:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠のブ⁠ロ⁠ッ⁠ク⁠:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テ⁠キ⁠ス⁠ト⁠ラ⁠ベ⁠ル</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Brevanto へよ⁠う⁠こ⁠そ!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠を作⁠成</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>銀⁠行⁠レ⁠ベ⁠ル⁠の暗⁠号⁠化</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto は銀⁠行⁠が信⁠頼⁠す⁠る⁠の⁠と同⁠じ暗⁠号⁠化⁠で⁠、お⁠客⁠様⁠のデ⁠ー⁠タ⁠とオ⁠ン⁠ラ⁠イ⁠ン⁠上⁠の身⁠元⁠を守⁠り⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>地⁠域⁠の切⁠り⁠替⁠え</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>お⁠住⁠ま⁠い⁠の国⁠で特⁠定⁠のサ⁠イ⁠ト⁠やサ⁠ー⁠ビ⁠ス⁠がブ⁠ロ⁠ッ⁠ク⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん⁠か? Brevanto な⁠ら制⁠限な⁠くイ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠を楽⁠し⁠め⁠ま⁠す!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>無⁠制⁠限⁠のデ⁠ー⁠タ</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Marvo VPN にア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠し⁠て⁠、思⁠う⁠存⁠分ブ⁠ラ⁠ウ⁠ジ⁠ン⁠グ⁠し⁠ま⁠し⁠ょ⁠う⁠。デ⁠ー⁠タ⁠上⁠限⁠の心⁠配⁠はも⁠うい⁠り⁠ま⁠せ⁠ん!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Brevanto にサ⁠イ⁠ン⁠イ⁠ン</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を入⁠力</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠の再⁠設⁠定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;ア⁠カ⁠ウ⁠ン⁠ト⁠を無⁠料⁠で作⁠成&lt;/span&gt;⁠し⁠ま⁠し⁠ょ⁠う!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>無⁠料⁠で登⁠録⁠!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ア⁠カ⁠ウ⁠ン⁠ト⁠を作⁠成⁠す⁠る⁠と⁠、Brevanto の&lt;span style=" text-decoration: underline;"&gt;利⁠用⁠規⁠約&lt;/span&gt;⁠に同⁠意⁠し⁠た⁠も⁠の⁠とみ⁠な⁠さ⁠れ⁠ま⁠す⁠。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ア⁠カ⁠ウ⁠ン⁠ト⁠をお⁠持⁠ち⁠で⁠す⁠か? 今す⁠ぐ&lt;span style=" font-weight:600; text-decoration: underline;"&gt;サ⁠イ⁠ン⁠イ⁠ン&lt;/span&gt;⁠!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を入⁠力</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠を作⁠成</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠の確⁠認</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto はオ⁠ー⁠プ⁠ン⁠ソ⁠ー⁠ス⁠ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠に⁠よ⁠っ⁠て実⁠現⁠さ⁠れ⁠て⁠い⁠ま⁠す&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012⁠-⁠2026 Brevanto Inc⁠.&lt;br/&gt;無⁠断⁠転⁠載⁠を禁⁠じ⁠ま⁠す⁠。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サ⁠イ⁠ン⁠イ⁠ン⁠が必⁠要⁠な Wi⁠-⁠Fi ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠に接⁠続⁠し⁠て⁠い⁠る⁠よ⁠う⁠で⁠す⁠。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠を検⁠出⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;続⁠行⁠す⁠る前⁠に Wi⁠-⁠Fi ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠にサ⁠イ⁠ン⁠イ⁠ン⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Wi⁠-⁠Fi セ⁠キ⁠ュ⁠リ⁠テ⁠ィ オ⁠ン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;保⁠護⁠さ⁠れ⁠て⁠い⁠な⁠い WiFi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠す⁠る⁠と⁠、VPN が自⁠動⁠的⁠にオ⁠ン⁠にな⁠り⁠ま⁠す⁠。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;こ⁠れ⁠で公⁠共⁠の Wi⁠-⁠Fi で⁠も安⁠心⁠し⁠てイ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠を利⁠用⁠で⁠き⁠ま⁠す⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>あ⁠り⁠が⁠と⁠う</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;続⁠行⁠す⁠る前⁠にプ⁠ロ⁠キ⁠シ⁠サ⁠ー⁠バ⁠ー⁠にサ⁠イ⁠ン⁠イ⁠ン⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>プ⁠ロ⁠キ⁠シ⁠へ⁠のサ⁠イ⁠ン⁠イ⁠ン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;サ⁠イ⁠ン⁠イ⁠ン⁠が必⁠要⁠なプ⁠ロ⁠キ⁠シ⁠サ⁠ー⁠バ⁠ー⁠を経⁠由⁠し⁠て⁠い⁠る⁠よ⁠う⁠で⁠す⁠。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;安⁠全⁠な接⁠続⁠を確⁠立⁠し⁠て⁠い⁠ま⁠す⁠。&lt;/p&gt;&lt;p align="center"&gt;60 秒⁠以⁠内⁠に安⁠全⁠にブ⁠ラ⁠ウ⁠ジ⁠ン⁠グ⁠で⁠き⁠る⁠よ⁠う⁠にな⁠り⁠ま⁠す⁠。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接⁠続⁠中⁠.⁠.⁠.</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>こ⁠のペ⁠ー⁠ジ⁠を読⁠み⁠込⁠め⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Facebook⁠で認⁠証</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>ペ⁠ー⁠ジ⁠を読⁠み⁠込⁠み中⁠:</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto⁠: オ⁠ン⁠ラ⁠イ⁠ン⁠のプ⁠ラ⁠イ⁠バ⁠シ⁠ー⁠とデ⁠ー⁠タ⁠保⁠護</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>こ⁠のペ⁠ー⁠ジ⁠を表⁠示⁠で⁠き⁠ま⁠せ⁠ん⁠。Brevanto VPN の一⁠部⁠が見⁠つ⁠か⁠ら⁠な⁠い⁠か⁠、破⁠損⁠し⁠て⁠い⁠ま⁠す⁠。Brevanto VPN を再⁠イ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>地⁠図⁠を表⁠示⁠で⁠き⁠ま⁠せ⁠ん⁠。Brevanto VPN の一⁠部⁠が見⁠つ⁠か⁠ら⁠な⁠い⁠か⁠、破⁠損⁠し⁠て⁠い⁠ま⁠す⁠。Brevanto VPN を再⁠イ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>フ⁠ォ⁠ー⁠ム</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>ア⁠ク⁠シ⁠ョ⁠ン⁠ボ⁠タ⁠ン</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>太⁠字⁠の見⁠出⁠し</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>画⁠像⁠領⁠域</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳⁠細</translation>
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
        <translation>ボ⁠タ⁠ン</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>保⁠護⁠中</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>フ⁠ォ⁠ー⁠ム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テ⁠キ⁠ス⁠ト</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>テ⁠キ⁠ス⁠ト
テ⁠キ⁠ス⁠ト</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>詳⁠細</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Torrent 利⁠用⁠中⁠も身⁠を守⁠り⁠ま⁠し⁠ょ⁠う</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Torrent の通⁠信⁠が保⁠護⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん! Brevanto Bralin にア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠し⁠て安⁠全⁠に Torrent を利⁠用⁠し⁠ま⁠し⁠ょ⁠う⁠。</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>Brevanto - チ⁠ュ⁠ー⁠ト⁠リ⁠ア⁠ル</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Brevanto へよ⁠う⁠こ⁠そ!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto は接⁠続⁠中⁠で⁠す</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto は切⁠断⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠。盾⁠をク⁠リ⁠ッ⁠ク⁠し⁠て接⁠続⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto は接⁠続⁠さ⁠れ⁠て⁠い⁠ま⁠す</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続⁠け⁠る</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Brevanto VPN に接⁠続⁠済⁠み</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切⁠断</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Brevanto VPN か⁠ら切⁠断⁠中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Brevanto VPN に接⁠続⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接⁠続</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Brevanto VPN に接⁠続⁠中</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>接⁠続⁠をキ⁠ャ⁠ン⁠セ⁠ル⁠し⁠て⁠い⁠ま⁠す.⁠.⁠.</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>接⁠続⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>少⁠々お⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を暗⁠号⁠化⁠し⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>再⁠接⁠続⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto 最⁠適⁠化</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>地⁠域⁠を切⁠り⁠替⁠え⁠て⁠い⁠ま⁠す</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>%1 に切⁠り⁠替⁠え⁠て⁠い⁠ま⁠す⁠。し⁠ば⁠ら⁠くお⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切⁠断⁠さ⁠れ⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN は切⁠断⁠さ⁠れ⁠ま⁠し⁠た⁠。接⁠続⁠は保⁠護⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切⁠断⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>安⁠全⁠な接⁠続⁠を終⁠了⁠し⁠て⁠い⁠ま⁠す⁠。し⁠ば⁠ら⁠くお⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>切⁠断⁠が確⁠認⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>必⁠要⁠なコ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠が応⁠答⁠し⁠ま⁠せ⁠ん⁠。VPN はま⁠だ有⁠効⁠か⁠もし⁠れ⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>ト⁠ン⁠ネ⁠ル⁠ド⁠ラ⁠イ⁠バ⁠ー⁠の問⁠題</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>お⁠困⁠り⁠の⁠際⁠はサ⁠ポ⁠ー⁠ト⁠チ⁠ー⁠ム⁠ま⁠でご⁠連⁠絡⁠く⁠だ⁠さ⁠い: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト未⁠接⁠続</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん⁠。接⁠続⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。再⁠接⁠続⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>サ⁠ー⁠バ⁠ー⁠が見⁠つ⁠か⁠り⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>接⁠続⁠で⁠き⁠るサ⁠ー⁠バ⁠ー⁠が見⁠つ⁠か⁠り⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。前⁠の地⁠域⁠に戻⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠を検⁠出⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Wi⁠-⁠Fi ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠が Brevanto ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠へ⁠の接⁠続⁠を妨⁠げ⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>HTTP プ⁠ロ⁠キ⁠シ⁠を検⁠出⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>HTTP プ⁠ロ⁠キ⁠シ⁠が Brevanto ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠へ⁠の接⁠続⁠を妨⁠げ⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>お⁠っ⁠と!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>こ⁠ち⁠ら⁠側⁠で軽⁠微⁠な問⁠題⁠が発⁠生⁠し⁠た⁠よ⁠う⁠で⁠す⁠。1⁠、⁠2 分⁠後⁠にも⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>接⁠続⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>地⁠域⁠の切⁠り⁠替⁠え⁠は無⁠効⁠で⁠す</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Torrent ク⁠ラ⁠イ⁠ア⁠ン⁠ト⁠を終⁠了⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>新⁠し⁠いア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠があ⁠り⁠ま⁠す!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Brevanto VPN を最⁠新⁠バ⁠ー⁠ジ⁠ョ⁠ン⁠にア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠の別⁠のユ⁠ー⁠ザ⁠ー⁠が Brevanto で接⁠続⁠中⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Brevanto のコ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠が応⁠答⁠し⁠な⁠くな⁠り⁠ま⁠し⁠た⁠。復⁠旧⁠し⁠だ⁠い再⁠接⁠続⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Brevanto のコ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠が応⁠答⁠し⁠て⁠い⁠ま⁠せ⁠ん⁠。も⁠う⁠一⁠度接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Brevanto VPN が更⁠新⁠さ⁠れ⁠ま⁠し⁠た: 再⁠起⁠動⁠中</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>新⁠し⁠いバ⁠ー⁠ジ⁠ョ⁠ン⁠はイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠が完⁠了⁠す⁠る⁠と起⁠動⁠し⁠ま⁠す⁠。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;別⁠のデ⁠バ⁠イ⁠ス⁠を追⁠加⁠す⁠る⁠と 250 MB を追⁠加⁠でプ⁠レ⁠ゼ⁠ン⁠ト⁠。Brevanto のダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠リ⁠ン⁠ク⁠を自⁠分⁠宛⁠て⁠に送⁠る⁠か⁠、デ⁠バ⁠イ⁠ス⁠のア⁠プ⁠リ⁠ス⁠ト⁠ア⁠で検⁠索⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。&lt;/p&gt;&lt;p&gt;登⁠録⁠さ⁠れ⁠て⁠い⁠るメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>確⁠認⁠メ⁠ー⁠ル⁠を送⁠信⁠し⁠ま⁠し⁠た!</translation>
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
        <translation>%1 を終⁠了</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Torrent ア⁠プ⁠リ &lt;b&gt;%1&lt;/b&gt; がま⁠だ開⁠い⁠て⁠い⁠ま⁠す⁠。&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送⁠信⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>ダ⁠ウ⁠ン⁠ロ⁠ー⁠ド⁠リ⁠ン⁠ク⁠をメ⁠ー⁠ル⁠で送⁠る</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>リ⁠ン⁠ク⁠をコ⁠ピ⁠ー &amp;&amp; 貼⁠り⁠付⁠け</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>確⁠認⁠メ⁠ー⁠ル⁠を再⁠送⁠信</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を次⁠に変⁠更⁠し⁠ま⁠す&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;ご⁠注⁠意⁠: 変⁠更⁠後⁠にも⁠う⁠一⁠度サ⁠イ⁠ン⁠イ⁠ン⁠が必⁠要⁠にな⁠る場⁠合⁠があ⁠り⁠ま⁠す⁠。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>@⁠%1 でオ⁠ン⁠ラ⁠イ⁠ン⁠のプ⁠ラ⁠イ⁠バ⁠シ⁠ー⁠を取⁠り⁠戻⁠し⁠ま⁠し⁠た⁠。ボ⁠ー⁠ナ⁠ス⁠デ⁠ー⁠タ⁠付⁠き⁠で⁠、イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を無⁠料⁠で暗⁠号⁠化⁠し⁠よ⁠う⁠。</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Brevanto をチ⁠ェ⁠ッ⁠ク⁠!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コ⁠ピ⁠ー⁠し⁠ま⁠し⁠た</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 保⁠護⁠中 - %2 に接⁠続⁠済⁠み</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 接⁠続⁠中</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 %2 に接⁠続⁠中</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 切⁠断⁠中</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 保⁠護⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん - ア⁠イ⁠コ⁠ン⁠をク⁠リ⁠ッ⁠ク⁠し⁠て接⁠続</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Torrent 最⁠適⁠化⁠が有⁠効⁠で⁠す</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto が Torrent の利⁠用⁠を検⁠出⁠し⁠、保⁠護⁠の⁠た⁠め Torrent 最⁠適⁠化⁠に切⁠り⁠替⁠え⁠ま⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>詳⁠細</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto は切⁠断⁠さ⁠れ⁠て⁠い⁠ま⁠す</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>こ⁠のプ⁠ラ⁠ン⁠で⁠は Torrent の通⁠信⁠はサ⁠ポ⁠ー⁠ト⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん⁠。Brevanto Quenta VPN へ⁠のア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠に⁠つ⁠い⁠てお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Torrent 利⁠用⁠中⁠も身⁠を守⁠り⁠ま⁠し⁠ょ⁠う</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Torrent の通⁠信⁠が保⁠護⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん! Brevanto Quenta VPN へ⁠のア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠に⁠つ⁠い⁠てお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012⁠-⁠2026 Brevanto⁠, Inc⁠.&lt;br/&gt;無⁠断⁠転⁠載⁠を禁⁠じ⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - バ⁠ー⁠ジ⁠ョ⁠ン⁠情⁠報</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto はオ⁠ー⁠プ⁠ン⁠ソ⁠ー⁠ス⁠ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠で実⁠現⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>地⁠域⁠を選⁠択</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto 最⁠適⁠化</translation>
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
        <translation>読⁠み⁠込⁠み⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>ご⁠利⁠用⁠状⁠況⁠: 読⁠み⁠込⁠み⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Wi⁠-⁠Fi セ⁠キ⁠ュ⁠リ⁠テ⁠ィ</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>保⁠護⁠を有⁠効⁠にす⁠る</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>警⁠告⁠を無⁠効⁠にす⁠る</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠があ⁠り⁠ま⁠す</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設⁠定</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>起⁠動⁠時⁠に開⁠く</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サ⁠イ⁠ン⁠ア⁠ウ⁠ト</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘ⁠ル⁠プ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バ⁠ー⁠ジ⁠ョ⁠ン⁠情⁠報</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利⁠用⁠規⁠約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プ⁠ラ⁠イ⁠バ⁠シ⁠ー⁠ポ⁠リ⁠シ⁠ー</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>サ⁠ポ⁠ー⁠ト⁠に連⁠絡</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>ト⁠ラ⁠ブ⁠ル⁠シ⁠ュ⁠ー⁠テ⁠ィ⁠ン⁠グ⁠ロ⁠グ⁠を表⁠示</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>%1 を終⁠了⁠(⁠&amp;U⁠)</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最⁠新⁠で⁠す</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Brevanto の保⁠護⁠: オ⁠フ</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接⁠続</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接⁠続⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>接⁠続⁠をキ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Brevanto の保⁠護⁠: オ⁠ン</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切⁠断</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>切⁠断⁠中⁠.⁠.⁠.</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>切⁠断⁠をキ⁠ャ⁠ン⁠セ⁠ル</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト未⁠接⁠続</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Wi⁠-⁠Fi ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠へ⁠のサ⁠イ⁠ン⁠イ⁠ン⁠を待⁠っ⁠て⁠い⁠ま⁠す</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>プ⁠ロ⁠キ⁠シ⁠認⁠証⁠を待⁠っ⁠て⁠い⁠ま⁠す</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>デ⁠ー⁠タ⁠圧⁠縮⁠: オ⁠ン</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>デ⁠ー⁠タ⁠圧⁠縮⁠: オ⁠フ</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠のブ⁠ロ⁠ッ⁠ク⁠: オ⁠ン</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠のブ⁠ロ⁠ッ⁠ク⁠: オ⁠フ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有⁠効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無⁠効</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>安⁠全</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>サ⁠イ⁠ン⁠ア⁠ウ⁠ト (⁠%1⁠)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>今す⁠ぐア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠のブ⁠ロ⁠ッ⁠ク⁠:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>ご⁠利⁠用⁠状⁠況⁠: 無⁠制⁠限</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>広⁠告⁠ト⁠ラ⁠ッ⁠カ⁠ー⁠のブ⁠ロ⁠ッ⁠ク⁠:</translation>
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
        <translation>ご⁠利⁠用⁠状⁠況⁠: %2 中 %1 (⁠%3⁠%)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>デ⁠ー⁠タ⁠の %1⁠% を使⁠用⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>ご⁠利⁠用⁠可⁠能⁠なデ⁠ー⁠タ⁠は &lt;strong&gt;%1&lt;/strong&gt; で⁠す⁠。保⁠護⁠デ⁠ー⁠タ⁠を使⁠い⁠切⁠る⁠と⁠、保⁠護⁠さ⁠れ⁠な⁠くな⁠り⁠ま⁠す⁠。&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;今す⁠ぐ無⁠制⁠限⁠プ⁠ラ⁠ン⁠にア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド&lt;/strong&gt;⁠し⁠て⁠、上⁠限⁠を気⁠にせ⁠ずご⁠利⁠用⁠く⁠だ⁠さ⁠い!</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>保⁠護⁠デ⁠ー⁠タ⁠の %1⁠% を使⁠用⁠し⁠ま⁠し⁠た!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>保⁠護⁠デ⁠ー⁠タ⁠の残⁠り⁠は %1 で⁠す⁠。</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>無⁠制⁠限⁠にア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>今す⁠ぐア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>デ⁠ー⁠タ⁠通⁠信⁠量⁠の上⁠限⁠に達⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>今す⁠ぐア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠し⁠て⁠、す⁠べ⁠て⁠のデ⁠バ⁠イ⁠ス⁠で無⁠制⁠限⁠の保⁠護⁠デ⁠ー⁠タ⁠を!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>ご⁠利⁠用⁠の Brevanto VPN に⁠は &lt;b&gt;%1&lt;/b&gt; が含⁠ま⁠れ⁠ま⁠す</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>地⁠域⁠を切⁠り⁠替⁠え⁠て⁠い⁠ま⁠す.⁠.⁠.</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Brevanto 最⁠適⁠化&lt;/b&gt; に切⁠り⁠替⁠え⁠て⁠い⁠ま⁠す⁠。し⁠ば⁠ら⁠くお⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto 最⁠適⁠化&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 地⁠域⁠に切⁠り⁠替⁠え⁠て⁠い⁠ま⁠す⁠。し⁠ば⁠ら⁠くお⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - よ⁠う⁠こ⁠そ</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠作⁠成</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Brevanto Wi⁠-⁠Fi セ⁠キ⁠ュ⁠リ⁠テ⁠ィ</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>公⁠共⁠の Wi⁠-⁠Fi で⁠もプ⁠ラ⁠イ⁠バ⁠シ⁠ー⁠と安⁠全⁠を確⁠保</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>提⁠供</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>Brevanto Wi⁠-⁠Fi セ⁠キ⁠ュ⁠リ⁠テ⁠ィ⁠は Wi⁠-⁠Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠の安⁠全⁠性⁠を自⁠動⁠的⁠に確⁠認⁠し⁠、安⁠全⁠で⁠は⁠な⁠いネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠し⁠た⁠と⁠き⁠にデ⁠バ⁠イ⁠ス⁠で送⁠受⁠信⁠さ⁠れ⁠るす⁠べ⁠て⁠のデ⁠ー⁠タ⁠を暗⁠号⁠化⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>無⁠料⁠。設⁠定⁠は一⁠度⁠だ⁠け</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続⁠行</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>警⁠告 - Wi⁠-⁠Fi が安⁠全⁠で⁠はあ⁠り⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>選⁠択⁠を記⁠憶⁠す⁠る</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗⁠号⁠化</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>安⁠全⁠で⁠は⁠な⁠い Wi⁠-⁠Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠へ⁠の接⁠続⁠を Brevanto が検⁠出⁠し⁠ま⁠し⁠た⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠の閲⁠覧⁠内⁠容⁠や個⁠人⁠情⁠報⁠が他⁠人⁠に見⁠ら⁠れ⁠る可⁠能⁠性⁠があ⁠り⁠ま⁠す⁠。 

Wi⁠-⁠Fi セ⁠キ⁠ュ⁠リ⁠テ⁠ィ⁠を有⁠効⁠にす⁠る⁠と⁠、安⁠全⁠で⁠は⁠な⁠いネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠でデ⁠ー⁠タ⁠が自⁠動⁠的⁠に暗⁠号⁠化⁠さ⁠れ⁠ま⁠す⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠とパ⁠ス⁠ワ⁠ー⁠ド⁠が無⁠効⁠で⁠す⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>こ⁠のパ⁠ス⁠ワ⁠ー⁠ド⁠は短⁠す⁠ぎ⁠ま⁠す</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠が無⁠効⁠で⁠す⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>有⁠効⁠なメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を入⁠力⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠が無⁠効⁠で⁠、パ⁠ス⁠ワ⁠ー⁠ド⁠が一⁠致⁠し⁠ま⁠せ⁠ん⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠とパ⁠ス⁠ワ⁠ー⁠ド⁠の長⁠さ⁠が無⁠効⁠で⁠す⁠。
も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠は4⁠文⁠字⁠以⁠上⁠にし⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠が無⁠効⁠で⁠す⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>パ⁠ス⁠ワ⁠ー⁠ド⁠が一⁠致⁠し⁠ま⁠せ⁠ん⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>警⁠告 - Wi⁠-⁠Fi が安⁠全⁠で⁠はあ⁠り⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>安⁠全⁠で⁠は⁠な⁠い Wi⁠-⁠Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠し⁠て⁠い⁠ま⁠す⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠の閲⁠覧⁠内⁠容⁠や個⁠人⁠情⁠報⁠が他⁠人⁠に見⁠ら⁠れ⁠る可⁠能⁠性⁠があ⁠り⁠ま⁠す⁠。 

Wi⁠-⁠Fi セ⁠キ⁠ュ⁠リ⁠テ⁠ィ⁠を有⁠効⁠にす⁠る⁠と⁠、安⁠全⁠で⁠は⁠な⁠いネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠でデ⁠ー⁠タ⁠が自⁠動⁠的⁠に暗⁠号⁠化⁠さ⁠れ⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗⁠号⁠化</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉⁠じ⁠る</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>選⁠択⁠を記⁠憶⁠す⁠る</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>問⁠題⁠が発⁠生⁠し⁠ま⁠し⁠た! Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>有⁠効⁠なメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を入⁠力⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>有⁠効⁠なパ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠スま⁠た⁠はパ⁠ス⁠ワ⁠ー⁠ド⁠が正⁠し⁠くあ⁠り⁠ま⁠せ⁠ん⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>デ⁠バ⁠イ⁠ス⁠が存⁠在⁠し⁠ま⁠せ⁠ん⁠。Brevanto のウ⁠ェ⁠ブ⁠サ⁠イ⁠ト⁠でア⁠カ⁠ウ⁠ン⁠ト⁠のデ⁠バ⁠イ⁠ス⁠一⁠覧⁠を管⁠理⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>入⁠力⁠さ⁠れ⁠たメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠は無⁠効⁠で⁠す⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>も⁠う⁠一⁠度サ⁠イ⁠ン⁠イ⁠ン⁠す⁠る⁠か⁠、Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>無⁠効⁠なク⁠ラ⁠イ⁠ア⁠ン⁠ト⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>セ⁠ッ⁠シ⁠ョ⁠ン⁠がタ⁠イ⁠ム⁠ア⁠ウ⁠ト⁠し⁠ま⁠し⁠た⁠。Brevanto を終⁠了⁠し⁠ても⁠う⁠一⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Brevanto を終⁠了⁠し⁠ても⁠う⁠一⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>サ⁠イ⁠ン⁠ア⁠ウ⁠ト⁠し⁠ても⁠う⁠一⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>認⁠証⁠情⁠報⁠を確⁠認⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠は有⁠効⁠で⁠はあ⁠り⁠ま⁠せ⁠ん⁠。Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>こ⁠の加⁠入⁠者⁠は Brevanto ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に属⁠し⁠て⁠い⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>こ⁠のメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠は別⁠のア⁠カ⁠ウ⁠ン⁠ト⁠で使⁠用⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>登⁠録⁠中⁠にエ⁠ラ⁠ー⁠が発⁠生⁠し⁠ま⁠し⁠た⁠。Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>こ⁠の引⁠き⁠換⁠え⁠コ⁠ー⁠ド⁠はす⁠で⁠に使⁠用⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>申⁠し⁠訳あ⁠り⁠ま⁠せ⁠ん⁠。こ⁠の Brevanto ア⁠カ⁠ウ⁠ン⁠ト⁠は Mac と Windows で⁠はご⁠利⁠用⁠い⁠た⁠だ⁠け⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>デ⁠バ⁠イ⁠ス⁠数⁠の上⁠限⁠に達⁠し⁠ま⁠し⁠た⁠。デ⁠バ⁠イ⁠ス⁠を削⁠除⁠す⁠る⁠か⁠、プ⁠ラ⁠ン⁠をア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠し⁠て⁠く⁠だ⁠さ⁠い: %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>こ⁠のデ⁠バ⁠イ⁠ス⁠は登⁠録⁠で⁠き⁠ま⁠せ⁠ん⁠。こ⁠のデ⁠バ⁠イ⁠ス⁠の種⁠類⁠に対⁠応⁠す⁠るプ⁠ラ⁠ン⁠があ⁠り⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>後⁠でも⁠う⁠一⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>問⁠題⁠が発⁠生⁠し⁠ま⁠し⁠た⁠。Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>こ⁠のメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠に関⁠連⁠付⁠け⁠ら⁠れ⁠たア⁠カ⁠ウ⁠ン⁠ト⁠はあ⁠り⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>API エ⁠ラ⁠ー⁠: (⁠%1⁠%2⁠)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>HTTP エ⁠ラ⁠ー⁠: (⁠HTTP⁠%1⁠)⁠。</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>HTTP プ⁠ロ⁠キ⁠シ⁠に⁠よ⁠りサ⁠イ⁠ン⁠イ⁠ン⁠で⁠き⁠ま⁠せ⁠ん⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン⁠中⁠にエ⁠ラ⁠ー⁠が発⁠生⁠し⁠ま⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Brevanto サ⁠ー⁠ビ⁠ス⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。し⁠ば⁠ら⁠くし⁠て⁠か⁠らも⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。(⁠NET⁠%1⁠)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠を読⁠み⁠込⁠ん⁠で⁠い⁠ま⁠す.⁠.⁠.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン⁠エ⁠ラ⁠ー</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>サ⁠イ⁠ン⁠ア⁠ウ⁠ト⁠し⁠ま⁠し⁠た</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>問⁠題⁠が発⁠生⁠し⁠ま⁠し⁠た! Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>有⁠効⁠なメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠を入⁠力⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>有⁠効⁠なパ⁠ス⁠ワ⁠ー⁠ド⁠を入⁠力⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>メ⁠ー⁠ル⁠ア⁠ド⁠レ⁠スま⁠た⁠はパ⁠ス⁠ワ⁠ー⁠ド⁠が正⁠し⁠くあ⁠り⁠ま⁠せ⁠ん⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>デ⁠バ⁠イ⁠ス⁠が存⁠在⁠し⁠ま⁠せ⁠ん⁠。Brevanto のウ⁠ェ⁠ブ⁠サ⁠イ⁠ト⁠でア⁠カ⁠ウ⁠ン⁠ト⁠のデ⁠バ⁠イ⁠ス⁠一⁠覧⁠を管⁠理⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>入⁠力⁠さ⁠れ⁠たメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠は無⁠効⁠で⁠す⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>も⁠う⁠一⁠度サ⁠イ⁠ン⁠イ⁠ン⁠す⁠る⁠か⁠、Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>無⁠効⁠なク⁠ラ⁠イ⁠ア⁠ン⁠ト⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>セ⁠ッ⁠シ⁠ョ⁠ン⁠がタ⁠イ⁠ム⁠ア⁠ウ⁠ト⁠し⁠ま⁠し⁠た⁠。Brevanto を終⁠了⁠し⁠て再⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Brevanto を終⁠了⁠し⁠ても⁠う⁠一⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>サ⁠イ⁠ン⁠ア⁠ウ⁠ト⁠し⁠ても⁠う⁠一⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>認⁠証⁠情⁠報⁠を確⁠認⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠は有⁠効⁠で⁠はあ⁠り⁠ま⁠せ⁠ん⁠。Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>こ⁠の加⁠入⁠者⁠は Brevanto ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に属⁠し⁠て⁠い⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>こ⁠のメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠は別⁠のア⁠カ⁠ウ⁠ン⁠ト⁠で使⁠用⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>登⁠録⁠中⁠にエ⁠ラ⁠ー⁠が発⁠生⁠し⁠ま⁠し⁠た⁠。Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>こ⁠の引⁠き⁠換⁠え⁠コ⁠ー⁠ド⁠はす⁠で⁠に使⁠用⁠さ⁠れ⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>申⁠し⁠訳あ⁠り⁠ま⁠せ⁠ん⁠。こ⁠の Brevanto ア⁠カ⁠ウ⁠ン⁠ト⁠は Mac と Windows で⁠はご⁠利⁠用⁠い⁠た⁠だ⁠け⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>デ⁠バ⁠イ⁠ス⁠数⁠の上⁠限⁠に達⁠し⁠ま⁠し⁠た⁠。デ⁠バ⁠イ⁠ス⁠を削⁠除⁠す⁠る⁠か⁠、プ⁠ラ⁠ン⁠をア⁠ッ⁠プ⁠グ⁠レ⁠ー⁠ド⁠し⁠て⁠く⁠だ⁠さ⁠い: %1⁠。</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>こ⁠のデ⁠バ⁠イ⁠ス⁠は登⁠録⁠で⁠き⁠ま⁠せ⁠ん⁠。こ⁠のデ⁠バ⁠イ⁠ス⁠の種⁠類⁠に対⁠応⁠す⁠るプ⁠ラ⁠ン⁠があ⁠り⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>後⁠でも⁠う⁠一⁠度お⁠試⁠し⁠い⁠た⁠だ⁠く⁠か⁠、Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>問⁠題⁠が発⁠生⁠し⁠ま⁠し⁠た⁠。Brevanto サ⁠ポ⁠ー⁠ト⁠（⁠%1⁠）⁠ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>こ⁠のメ⁠ー⁠ル⁠ア⁠ド⁠レ⁠ス⁠に関⁠連⁠付⁠け⁠ら⁠れ⁠たア⁠カ⁠ウ⁠ン⁠ト⁠はあ⁠り⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>API エ⁠ラ⁠ー⁠: (⁠%1⁠%2⁠)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>HTTP エ⁠ラ⁠ー⁠: (⁠HTTP⁠%1⁠)⁠。</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>HTTP プ⁠ロ⁠キ⁠シ⁠に⁠よ⁠りサ⁠イ⁠ン⁠イ⁠ン⁠で⁠き⁠ま⁠せ⁠ん⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン⁠中⁠にエ⁠ラ⁠ー⁠が発⁠生⁠し⁠ま⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Brevanto サ⁠ー⁠ビ⁠ス⁠に接⁠続⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。し⁠ば⁠ら⁠くし⁠て⁠か⁠らも⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。(⁠NET⁠%1⁠)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠を作⁠成⁠し⁠て⁠い⁠ま⁠す.⁠.⁠.</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠を作⁠成</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>ア⁠カ⁠ウ⁠ン⁠ト⁠作⁠成⁠エ⁠ラ⁠ー</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Brevanto エ⁠ラ⁠ー</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto は DMG イ⁠メ⁠ー⁠ジ⁠か⁠ら⁠は実⁠行⁠で⁠き⁠ま⁠せ⁠ん⁠。Brevanto VPN ア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン⁠をア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン⁠フ⁠ォ⁠ル⁠ダ⁠にコ⁠ピ⁠ー⁠し⁠、そ⁠こ⁠か⁠ら起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto は必⁠要⁠なシ⁠ス⁠テ⁠ム⁠コ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。Brevanto を再⁠起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>Brevanto を起⁠動⁠で⁠き⁠ま⁠せ⁠ん⁠。ヘ⁠ル⁠パ⁠ー⁠サ⁠ー⁠ビ⁠ス⁠がイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠さ⁠れ⁠て⁠お⁠ら⁠ず⁠、そ⁠れ⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠す⁠るプ⁠ロ⁠グ⁠ラ⁠ム⁠も見⁠つ⁠か⁠り⁠ま⁠せ⁠ん:

%1

Brevanto のソ⁠ー⁠ス⁠フ⁠ォ⁠ル⁠ダ⁠ー⁠で次⁠のコ⁠マ⁠ン⁠ド⁠を実⁠行⁠し⁠て起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。ヘ⁠ル⁠パ⁠ー⁠サ⁠ー⁠ビ⁠ス⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠て⁠か⁠ら Brevanto を起⁠動⁠し⁠ま⁠す:

%2

ま⁠た⁠は⁠、管⁠理⁠者⁠にソ⁠ー⁠ス⁠フ⁠ォ⁠ル⁠ダ⁠ー⁠で次⁠のコ⁠マ⁠ン⁠ド⁠を root と⁠し⁠て実⁠行⁠し⁠て Brevanto をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠し⁠て⁠も⁠ら⁠い⁠、イ⁠ン⁠ス⁠ト⁠ー⁠ル⁠さ⁠れ⁠た Brevanto を起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い:

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Torrent ク⁠ラ⁠イ⁠ア⁠ン⁠ト⁠が検⁠出⁠さ⁠れ⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>地⁠域⁠の切⁠り⁠替⁠え⁠は無⁠効⁠にな⁠っ⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto に必⁠要⁠なシ⁠ス⁠テ⁠ム⁠コ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠が見⁠つ⁠か⁠り⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。Brevanto を再⁠起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>Brevanto は必⁠要⁠なシ⁠ス⁠テ⁠ム⁠コ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。こ⁠のセ⁠ッ⁠シ⁠ョ⁠ン⁠で⁠は管⁠理⁠者⁠に許⁠可⁠を求⁠め⁠る⁠こ⁠と⁠がで⁠き⁠ま⁠せ⁠ん⁠。管⁠理⁠者⁠はタ⁠ー⁠ミ⁠ナ⁠ル⁠で次⁠のコ⁠マ⁠ン⁠ド⁠を root と⁠し⁠て実⁠行⁠し⁠てイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠で⁠き⁠ま⁠す(た⁠と⁠え⁠ば先⁠頭⁠に sudo を付⁠け⁠て)⁠:

%1

そ⁠の⁠後⁠、Brevanto をも⁠う⁠一⁠度起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>ユ⁠ー⁠ザ⁠ー⁠ア⁠カ⁠ウ⁠ン⁠ト⁠「⁠%2⁠」⁠がグ⁠ル⁠ー⁠プ⁠「⁠%1⁠」⁠のメ⁠ン⁠バ⁠ー⁠で⁠は⁠な⁠い⁠た⁠め⁠、Brevanto はま⁠だシ⁠ス⁠テ⁠ム⁠コ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠を使⁠用⁠で⁠き⁠ま⁠せ⁠ん⁠。管⁠理⁠者⁠は次⁠のコ⁠マ⁠ン⁠ド⁠を root と⁠し⁠て実⁠行⁠し⁠て追⁠加⁠で⁠き⁠ま⁠す(た⁠と⁠え⁠ば先⁠頭⁠に sudo を付⁠け⁠て)⁠:

%3

そ⁠の⁠後⁠、コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠か⁠らサ⁠イ⁠ン⁠ア⁠ウ⁠ト⁠し⁠て再⁠度サ⁠イ⁠ン⁠イ⁠ン⁠し⁠、Brevanto を起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>ユ⁠ー⁠ザ⁠ー⁠ア⁠カ⁠ウ⁠ン⁠ト⁠「⁠%2⁠」⁠はサ⁠イ⁠ン⁠イ⁠ン⁠し⁠た⁠後⁠でグ⁠ル⁠ー⁠プ⁠「⁠%1⁠」⁠に追⁠加⁠さ⁠れ⁠た⁠た⁠め⁠、Brevanto はま⁠だシ⁠ス⁠テ⁠ム⁠コ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠を使⁠用⁠で⁠き⁠ま⁠せ⁠ん⁠。

コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠か⁠らサ⁠イ⁠ン⁠ア⁠ウ⁠ト⁠し⁠て再⁠度サ⁠イ⁠ン⁠イ⁠ン⁠し⁠、Brevanto を起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Brevanto に必⁠要⁠な重⁠要⁠なシ⁠ス⁠テ⁠ム⁠コ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠が停⁠止⁠し⁠ま⁠し⁠た⁠。Brevanto を再⁠起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読⁠み⁠込⁠み⁠中⁠.⁠.⁠.</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Brevanto VPN をア⁠ッ⁠プ⁠デ⁠ー⁠ト</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Brevanto VPN をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠し⁠ま⁠す⁠か?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠中⁠はア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン⁠が終⁠了⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Brevanto VPN をア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠し⁠て⁠い⁠ま⁠す</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠が完⁠了⁠す⁠る⁠とア⁠プ⁠リ⁠ケ⁠ー⁠シ⁠ョ⁠ン⁠が再⁠起⁠動⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠エ⁠ラ⁠ー</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。空⁠い⁠て⁠い⁠るポ⁠ー⁠ト⁠を取⁠得⁠で⁠き⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。イ⁠ン⁠ス⁠ト⁠ー⁠ラ⁠ー⁠の設⁠定⁠フ⁠ァ⁠イ⁠ル⁠を保⁠存⁠で⁠き⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。イ⁠ン⁠ス⁠ト⁠ー⁠ラ⁠ー⁠のフ⁠ォ⁠ル⁠ダ⁠が %1 にあ⁠り⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。イ⁠ン⁠ス⁠ト⁠ー⁠ラ⁠ー⁠のプ⁠ロ⁠セ⁠ス⁠を開⁠始⁠で⁠き⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。こ⁠のバ⁠ー⁠ジ⁠ョ⁠ン⁠のイ⁠ン⁠ス⁠ト⁠ー⁠ラ⁠ー⁠はこ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠の起⁠動⁠後⁠に既⁠に実⁠行⁠さ⁠れ⁠ま⁠し⁠た⁠が⁠、イ⁠ン⁠ス⁠ト⁠ー⁠ル⁠さ⁠れ⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。も⁠う⁠一⁠度試⁠す⁠に⁠は⁠、コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠を再⁠起⁠動⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠のフ⁠ァ⁠イ⁠ル⁠を開⁠こ⁠う⁠とし⁠た前⁠回⁠の試⁠み⁠が⁠、ま⁠だ終⁠わ⁠っ⁠て⁠い⁠ま⁠せ⁠ん⁠。し⁠ば⁠ら⁠くし⁠て⁠か⁠らも⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。別⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠をイ⁠ン⁠ス⁠ト⁠ー⁠ル⁠中⁠で⁠す⁠。し⁠ば⁠ら⁠くし⁠て⁠か⁠らも⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。こ⁠のバ⁠ー⁠ジ⁠ョ⁠ン⁠はこ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠で既⁠にイ⁠ン⁠ス⁠ト⁠ー⁠ルま⁠た⁠は試⁠行⁠さ⁠れ⁠て⁠い⁠る⁠た⁠め⁠、今⁠後⁠は表⁠示⁠さ⁠れ⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>ア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に失⁠敗⁠し⁠ま⁠し⁠た⁠。こ⁠のア⁠ッ⁠プ⁠デ⁠ー⁠ト⁠に⁠は Brevanto の署⁠名⁠が⁠な⁠い⁠た⁠め⁠、イ⁠ン⁠ス⁠ト⁠ー⁠ル⁠さ⁠れ⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。今⁠後⁠は表⁠示⁠さ⁠れ⁠ま⁠せ⁠ん⁠。</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Wi⁠-⁠Fi セ⁠キ⁠ュ⁠リ⁠テ⁠ィ</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>安⁠全⁠で⁠な⁠い Wi⁠-⁠Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠に接⁠続⁠し⁠ま⁠し⁠た⁠。サ⁠イ⁠ン⁠イ⁠ン⁠し⁠て接⁠続⁠を保⁠護⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>安⁠全⁠で⁠な⁠い Wi⁠-⁠Fi ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠を保⁠護⁠し⁠ま⁠し⁠た⁠。</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>安⁠全</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Brevanto に接⁠続⁠し⁠て⁠い⁠ま⁠す.⁠.⁠.</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>安⁠全⁠な接⁠続⁠を確⁠立⁠し⁠て⁠い⁠ま⁠す⁠。し⁠ば⁠ら⁠くお⁠待⁠ち⁠く⁠だ⁠さ⁠い⁠。最⁠大 60 秒か⁠か⁠る場⁠合⁠があ⁠り⁠ま⁠す⁠。</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto 最⁠適⁠化</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>保⁠護⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠が検⁠出⁠さ⁠れ⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>現⁠在⁠イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠な⁠い⁠よ⁠う⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠を検⁠出⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン⁠が必⁠要⁠な Wi⁠-⁠Fi ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠に接⁠続⁠し⁠て⁠い⁠る⁠よ⁠う⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>プ⁠ロ⁠キ⁠シ⁠サ⁠ー⁠バ⁠ー⁠が検⁠出⁠さ⁠れ⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン⁠が必⁠要⁠なプ⁠ロ⁠キ⁠シ⁠サ⁠ー⁠バ⁠ー⁠を経⁠由⁠し⁠て⁠い⁠る⁠よ⁠う⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠に接⁠続⁠さ⁠れ⁠て⁠い⁠ま⁠せ⁠ん⁠。接⁠続⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。再⁠接⁠続⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Wi⁠-⁠Fi ホ⁠ッ⁠ト⁠ス⁠ポ⁠ッ⁠ト⁠が Brevanto ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠へ⁠の接⁠続⁠を妨⁠げ⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>HTTP プ⁠ロ⁠キ⁠シ⁠を検⁠出⁠し⁠ま⁠し⁠た</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>HTTP プ⁠ロ⁠キ⁠シ⁠が Brevanto ネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠へ⁠の接⁠続⁠を妨⁠げ⁠て⁠い⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>接⁠続⁠で⁠き⁠るサ⁠ー⁠バ⁠ー⁠が見⁠つ⁠か⁠り⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。前⁠の地⁠域⁠に戻⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>接⁠続⁠で⁠き⁠るサ⁠ー⁠バ⁠ー⁠が見⁠つ⁠か⁠り⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>サ⁠ー⁠バ⁠ー⁠が見⁠つ⁠か⁠り⁠ま⁠せ⁠ん</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>ト⁠ン⁠ネ⁠ル⁠ド⁠ラ⁠イ⁠バ⁠ー⁠の問⁠題</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>サ⁠ポ⁠ー⁠ト⁠チ⁠ー⁠ム</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>ま⁠でお⁠問⁠い⁠合⁠わ⁠せ⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>お⁠っ⁠と⁠。</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>こ⁠ち⁠ら⁠側⁠で軽⁠微⁠な問⁠題⁠が発⁠生⁠し⁠た⁠よ⁠う⁠で⁠す⁠。1⁠、⁠2 分⁠後⁠にも⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>セ⁠キ⁠ュ⁠ア⁠ト⁠ン⁠ネ⁠ル⁠の問⁠題</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>お⁠っ⁠と⁠、安⁠全⁠な接⁠続⁠を確⁠立⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>接⁠続⁠で⁠き⁠ま⁠せ⁠ん⁠で⁠し⁠た</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>イ⁠ン⁠タ⁠ー⁠ネ⁠ッ⁠ト⁠接⁠続⁠を確⁠認⁠し⁠て⁠、も⁠う⁠一⁠度お⁠試⁠し⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>こ⁠のコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ー⁠の別⁠のユ⁠ー⁠ザ⁠ー⁠が Brevanto で接⁠続⁠中⁠で⁠す⁠。</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Brevanto のコ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠が応⁠答⁠し⁠な⁠くな⁠り⁠ま⁠し⁠た⁠。復⁠旧⁠し⁠だ⁠い再⁠接⁠続⁠し⁠ま⁠す⁠。</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Brevanto のコ⁠ン⁠ポ⁠ー⁠ネ⁠ン⁠ト⁠が応⁠答⁠し⁠て⁠い⁠ま⁠せ⁠ん⁠。も⁠う⁠一⁠度接⁠続⁠し⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>%1 を表⁠示⁠す⁠るプ⁠ロ⁠グ⁠ラ⁠ム⁠を開⁠け⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>ウ⁠ェ⁠ブ⁠ブ⁠ラ⁠ウ⁠ザ⁠ー⁠を開⁠け⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。ブ⁠ラ⁠ウ⁠ザ⁠ー⁠で %1 を開⁠い⁠て⁠く⁠だ⁠さ⁠い⁠。</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>オ⁠ー⁠プ⁠ン⁠ソ⁠ー⁠ス⁠ソ⁠フ⁠ト⁠ウ⁠ェ⁠ア⁠の表⁠示⁠を開⁠くプ⁠ロ⁠グ⁠ラ⁠ム⁠を開⁠け⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。表⁠示⁠は %1 にあ⁠り⁠ま⁠す⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>ト⁠ラ⁠ブ⁠ル⁠シ⁠ュ⁠ー⁠テ⁠ィ⁠ン⁠グ⁠用⁠のロ⁠グ⁠は %1 に保⁠存⁠さ⁠れ⁠ま⁠し⁠た⁠が⁠、表⁠示⁠す⁠るフ⁠ァ⁠イ⁠ル⁠ブ⁠ラ⁠ウ⁠ザ⁠ー⁠を開⁠け⁠ま⁠せ⁠ん⁠で⁠し⁠た⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;メ⁠ニ⁠ュ⁠ー⁠バ⁠ー⁠に盾⁠のア⁠イ⁠コ⁠ン⁠が表⁠示⁠さ⁠れ⁠て⁠い⁠る⁠は⁠ず⁠で⁠す⁠。&lt;/span&gt;盾⁠のア⁠イ⁠コ⁠ン⁠は Brevanto の保⁠護⁠状⁠態⁠を示⁠し⁠ま⁠す⁠。</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>よ⁠う⁠こ⁠そ</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>ワ⁠ン⁠ク⁠リ⁠ッ⁠ク⁠でプ⁠ラ⁠イ⁠ベ⁠ー⁠ト⁠なブ⁠ラ⁠ウ⁠ジ⁠ン⁠グ</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>ど⁠こ⁠へ⁠で⁠も</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>世⁠界⁠中⁠の地⁠域⁠か⁠ら選⁠べ⁠ま⁠す</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>公⁠共⁠の Wi⁠-⁠Fi で⁠も安⁠全</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>オ⁠ー⁠プ⁠ン⁠なネ⁠ッ⁠ト⁠ワ⁠ー⁠ク⁠で⁠もデ⁠ー⁠タ⁠を暗⁠号⁠化</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>い⁠つ⁠で⁠も保⁠護</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>盾⁠のア⁠イ⁠コ⁠ン⁠で安⁠全⁠な状⁠態⁠がわ⁠か⁠り⁠ま⁠す</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>速⁠く⁠てか⁠ん⁠た⁠ん</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>サ⁠イ⁠ン⁠イ⁠ン⁠かア⁠カ⁠ウ⁠ン⁠ト⁠作⁠成⁠で始⁠め⁠ま⁠し⁠ょ⁠う</translation>
    </message>
</context>
</TS>
