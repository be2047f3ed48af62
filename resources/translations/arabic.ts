<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>المصادقة عبر فيسبوك</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>جارٍ تحميل الصفحة:</translation>
    </message>
</context>
<context>
    <name>bvUI::MainMenu</name>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we&apos;ll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store.&lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أضف جهازًا آخر وسنمنحك 250 ميغابايت إضافية. أرسل لنفسك رابطًا لتنزيل Brevanto على جهازك الآخر أو ابحث عنا في متجر التطبيقات على جهازك.&lt;/p&gt;&lt;p&gt;هذا هو البريد الإلكتروني المسجل لدينا:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: الخصوصية وحماية البيانات على الإنترنت</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>تم قطع الاتصال</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>تم قطع اتصال Brevanto VPN. اتصالك الآن غير محمي.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Just one sec! We&apos;re encrypting your internet connection.</source>
        <translation>لحظة واحدة! نقوم بتشفير اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>تم اتصال Brevanto VPN</translation>
    </message>
    <message>
        <source>You&apos;ve connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>لقد اتصلت بـ &lt;b&gt;%1&lt;/b&gt;، خادم VPN الآمن لدينا.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>الخروج من %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>عنوان IP العام الخاص بك:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>حظر متتبعات الإعلانات:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>تطبيق التورنت لا يزال نشطًا (خطأ)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;تطبيق التورنت &lt;b&gt;%1&lt;/b&gt; لا يزال مفتوحًا.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>يُرجى إغلاقه والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>إزالة متتبعات الإعلانات</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>متتبعات الإعلانات المحظورة خلال آخر 30 يومًا:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>قبل 30 يومًا</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>قبل 15 يومًا</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>حظر متتبعات الإعلانات</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يبدو أنك غير متصل بالإنترنت حاليًا. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;يُرجى التحقق من اتصالك والمحاولة مرة أخرى.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve used &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لقد استخدمت &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; من بياناتك&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;نذكّرك بأن لديك &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX ميغابايت&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; من البيانات شهريًا. عند نفاد بياناتك المحمية لن تكون محميًا بعد الآن. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;رقِّ إلى الباقة غير المحدودة الآن!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>الترقية الآن</translation>
    </message>
    <message>
        <source>I&apos;LL WAIT</source>
        <translation>سأنتظر</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>استخدامك خلال آخر 30 يومًا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1.0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;تتضمن باقة Pelko VPN &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1.0 غيغابايت&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; كل شهر&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>إجمالي البيانات </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>البيانات المستخدمة</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>البيانات المتبقية</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;احصل على مزيد من البيانات المحمية&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;أكمل المهام لتحصل على سعة إضافية!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>شارك المحبة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;شارك Brevanto مع أصدقائك وعائلتك وزملائك واحصل على &lt;span style=&quot;font-weight:600;&quot;&gt;500 ميغابايت&lt;/span&gt; إضافية عن كل صديق ينضم!&lt;p&gt;انقر على أحد الأزرار أدناه وأرسل الدعوة إلى من تشاء.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>المشاركة على Facebook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>المشاركة على Twitter</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>المشاركة عبر البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>نسخ &amp;&amp; لصق الرابط</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you&apos;d like to add.&lt;br/&gt;&lt;br/&gt;We&apos;ll add &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;هل أنت مستعد لإضافة جهاز ثانٍ إلى حسابك؟ &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;يمكنك استخدام باقة Pelko VPN على ما يصل إلى خمسة أجهزة!&lt;br/&gt;&lt;br/&gt;ما عليك سوى تنزيل Brevanto وتثبيته وتسجيل الدخول من الجهاز الذي تريد إضافته.&lt;br/&gt;&lt;br/&gt;سنضيف &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 ميغابايت&lt;/span&gt; من البيانات المحمية إلى باقة Pelko VPN فور إضافة الجهاز الثاني.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Turn Brevanto on every day, five days in a row, and we&apos;ll add &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;It&apos;s that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;ابقَ محميًا لمدة خمسة أيام! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;شغّل Brevanto كل يوم لخمسة أيام متتالية وسنضيف &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 ميغابايت&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; إلى باقة Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;الأمر بهذه السهولة! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;سنرسل إليك رسالة بريد إلكتروني عندما تحصل على هذه المكافأة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>استخدم Brevanto لمدة 5 أيام</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>تأكيد بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;عند تسجيلك في Brevanto أرسلنا إليك رسالة بريد إلكتروني نطلب فيها تأكيد حسابك.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;بمجرد النقر على الرابط في تلك الرسالة سنضيف &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 ميغابايت&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; من البيانات المحمية إلى باقة Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>تحديث عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>إعادة إرسال رسالة التأكيد</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Click on the flag above or go to settings and press &apos;Select a region&apos;. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;بدّل المنطقة!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;انقر على العلم في الأعلى أو انتقل إلى الإعدادات واضغط على &quot;اختيار منطقة&quot;. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;انتقل إلى منطقة مختلفة لتحصل على &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 ميغابايت&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; إضافية من البيانات المحمية في باقة Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>تبديل المنطقة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;تابع Brevanto على Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;تابعنا على Twitter واحصل على &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 ميغابايت&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; من البيانات المحمية. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;انضم إلى الحوار حول الخصوصية على الإنترنت وتواصل معنا! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;يسعدنا دائمًا أن نسمع منك.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>متابعة Brevanto على Twitter</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>تابع Brevanto على Twitter!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>إضافة جهاز</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we&apos;ll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أضف جهازًا آخر وسنمنحك 250 ميغابايت إضافية. أرسل لنفسك رابطًا لتنزيل Brevanto على جهازك الآخر أو ابحث عنا في متجر التطبيقات على جهازك. &lt;/p&gt;&lt;p&gt;هذا هو البريد الإلكتروني المسجل لدينا:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>أرسل لي روابط التنزيل بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>أرسل لي روابط التنزيل برسالة SMS</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>تحديث عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>إعادة إرسال رسالة التأكيد</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>إرسال رسالة SMS</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>أدخل رقم الهاتف أدناه وسنرسل رابط التنزيل إلى هاتفك.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Enter your new email address and we&apos;ll send a link to confirm your account.</source>
        <translation>أدخل عنوان بريدك الإلكتروني الجديد وسنرسل رابطًا لتأكيد حسابك.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>تحديث البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;سيتم تغيير بريدك الإلكتروني إلى
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;ملاحظة: قد يُطلب منك تسجيل الدخول مجددًا بعد تحديث بريدك الإلكتروني.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>مكافأة عامة</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>نص المكافأة العامة.</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>أخبر أصدقاءك لماذا &lt;b&gt;تستخدم&lt;/b&gt; Brevanto أو &lt;b&gt;تحبه&lt;/b&gt; واحصل على 250 ميغابايت مجانًا!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>النشر على Facebook</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>هل تبحث عن المزيد؟</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;احمِ جهازك على مدار الساعة مع &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;حماية بيانات غير محدودة&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;امنع الإعلانات من تتبعك&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; وتتبع عاداتك في التصفح.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;أمّن اتصالك بالإنترنت باستخدام&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; تشفير بمستوى البنوك&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached bandwidth limit!</source>
        <translation>لقد بلغت حد البيانات!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Turn &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;أوقف تشغيل Brevanto (&lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;) لاستعادة اتصالك بالإنترنت.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;رقِّ إلى Marvo VPN (غير محدود) الآن ولا تقلق بشأن الحدود مجددًا!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>إيقاف تشغيل BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;تم إيقاف تشغيل Brevanto.&lt;/p&gt;&lt;p&gt;ستحصل على 250 ميغابايت أخرى الشهر القادم. يمكنك مواصلة استخدام Brevanto بكسب مزيد من البيانات أو بالترقية إلى Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached your monthly bandwidth limit.</source>
        <translation>لقد بلغت حد البيانات الشهري.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>اكسب بيانات مجانية</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>استخدامك</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>المكافآت</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>الترقية</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>يبدو أنك في:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>اتصالك:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>حظر متتبعات الإعلانات:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>تسمية</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>مرحبًا بك في Brevanto!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>تشفير بمستوى البنوك</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>يستخدم Brevanto نفس التشفير الذي تثق به البنوك لضمان أمان بياناتك وهويتك على الإنترنت.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>تبديل المنطقة</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>هل بعض المواقع أو الخدمات محجوبة في بلدك؟ تصفّح الإنترنت الذي تحبه دون قيود مع Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>بيانات غير محدودة</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart&apos;s content. Never worry about data limits again!</source>
        <translation>رقِّ إلى Marvo VPN وتصفّح كما تشاء. لا داعي للقلق بشأن حدود البيانات بعد الآن!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>تسجيل الدخول إلى Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>أدخل بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;أنشئ حسابًا&lt;/span&gt; مجانًا!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>سجّل مجانًا!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto&apos;s &lt;span style=&quot; text-decoration: underline;&quot;&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;بالنقر على إنشاء حساب، أوافق على &lt;span style=&quot; text-decoration: underline;&quot;&gt;شروط الخدمة&lt;/span&gt; الخاصة بـ Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لديك حساب؟ &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;سجّل الدخول&lt;/span&gt; الآن!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>أدخل بريدًا إلكترونيًا</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>أنشئ كلمة مرور</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;أصبح Brevanto ممكنًا بفضل البرمجيات مفتوحة المصدر&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;حقوق النشر © 2012-2026 Brevanto Inc.&lt;br/&gt;جميع الحقوق محفوظة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يبدو أنك متصل عبر نقطة اتصال Wi-Fi تتطلب تسجيل الدخول. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>تم اكتشاف نقطة اتصال</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;يُرجى تسجيل الدخول إلى نقطة اتصال Wi-Fi قبل المتابعة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>أمان Wi-Fi مفعّل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;سيعمل VPN تلقائيًا كلما اتصلت بشبكة WiFi غير آمنة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;أحسنت! يمكنك الآن التصفح بأمان على شبكات Wi-Fi العامة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>شكرًا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;يُرجى تسجيل الدخول إلى الخادم الوكيل قبل المتابعة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>يلزم تسجيل الدخول إلى الخادم الوكيل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يبدو أنك متصل عبر خادم وكيل يتطلب تسجيل الدخول. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;We&apos;re establishing a secure connection.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;You&apos;ll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;نعمل على إنشاء اتصال آمن.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;ستتصفح بأمان خلال أقل من 60 ثانية.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
</context>
</TS>
