<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم (&amp;Y)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>موافق (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء (&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أعد (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قصّ (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>انسخ (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ألصق (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أعد (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قصّ (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>انسخ (&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>انسخ وصلة المكان (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ألصق (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>تم تنزيل تحديث هام لـ Brevanto VPN ويجب تثبيته قبل متابعة استخدام شبكة Brevanto.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>التحديث مطلوب</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>جارٍ تحضير التحديث...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>يرجى الانتظار بينما نحضّر التحديث الجديد.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>يتوفر تحديث جديد!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>يرجى التحديث إلى أحدث إصدار من Brevanto VPN.</translation>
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
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>لحظة واحدة! نقوم بتشفير اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>تم اتصال Brevanto VPN</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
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
        <translation>عنوان IP العام:</translation>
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
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;تطبيق التورنت &lt;b&gt;%1&lt;/b&gt; لا يزال مفتوحًا.&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يبدو أنك غير متصل بالإنترنت حاليًا. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-weight:600;"&gt;يُرجى التحقق من اتصالك والمحاولة مرة أخرى.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لقد استخدمت &lt;span style=" font-weight:600;"&gt;‎80%‎&lt;/span&gt; من بياناتك&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;نذكّرك بأن لديك &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX ميغابايت&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; من البيانات شهريًا. عند نفاد بياناتك المحمية لن تكون محميًا بعد الآن. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;رقِّ إلى الباقة غير المحدودة الآن!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>الترقية الآن</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>سأنتظر</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>استخدامك خلال آخر 30 يومًا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;تتضمن باقة Pelko VPN &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 غيغابايت&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; كل شهر&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;احصل على مزيد من البيانات المحمية&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;أكمل المهام لتحصل على سعة إضافية!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>ادعُ أصدقاءك</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;شارك Brevanto مع أصدقائك وعائلتك وزملائك واحصل على &lt;span style="font-weight:600;"&gt;500 ميغابايت&lt;/span&gt; إضافية عن كل صديق ينضم!&lt;p&gt;انقر على أحد الأزرار أدناه وأرسل الدعوة إلى من تشاء.&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;هل أنت مستعد لإضافة جهاز ثانٍ إلى حسابك؟ &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;يمكنك استخدام باقة Pelko VPN على ما يصل إلى خمسة أجهزة!&lt;br/&gt;&lt;br/&gt;ما عليك سوى تنزيل Brevanto وتثبيته وتسجيل الدخول من الجهاز الذي تريد إضافته.&lt;br/&gt;&lt;br/&gt;سنضيف &lt;span style="font-size: 14px; font-weight:600;"&gt;250 ميغابايت&lt;/span&gt; من البيانات المحمية إلى باقة Pelko VPN فور إضافة الجهاز الثاني.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;ابقَ محميًا لمدة خمسة أيام! &lt;/span&gt;&lt;/p&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:14px;"&gt;شغّل Brevanto كل يوم لخمسة أيام متتالية وسنضيف &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 ميغابايت&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; إلى باقة Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:14px;"&gt;الأمر بهذه السهولة! &lt;/span&gt;&lt;/p&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:14px;"&gt;سنرسل إليك رسالة بريد إلكتروني عندما تحصل على هذه المكافأة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;عند تسجيلك في Brevanto أرسلنا إليك رسالة بريد إلكتروني نطلب فيها تأكيد حسابك.&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:12px;"&gt;بمجرد النقر على الرابط في تلك الرسالة سنضيف &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 ميغابايت&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; من البيانات المحمية إلى باقة Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;بدّل المنطقة!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;انقر على العلم في الأعلى أو انتقل إلى الإعدادات واضغط على "اختر منطقة". &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;انتقل إلى منطقة مختلفة لتحصل على &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 ميغابايت&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; إضافية من البيانات المحمية في باقة Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>تبديل المنطقة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;تابع Brevanto على Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;تابعنا على Twitter واحصل على &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 ميغابايت&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; من البيانات المحمية. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;انضم إلى الحوار حول الخصوصية على الإنترنت وتواصل معنا! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;يسعدنا دائمًا أن نسمع منك.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;أضف جهازًا آخر وسنمنحك 250 ميغابايت إضافية. أرسل لنفسك رابطًا لتنزيل Brevanto على جهازك الآخر أو ابحث عنا في متجر التطبيقات على جهازك. &lt;/p&gt;&lt;p&gt;هذا هو البريد الإلكتروني المسجل لدينا:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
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
        <translation>&lt;html dir="rtl"&gt;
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
        <translation>أخبر أصدقاءك لماذا &lt;b&gt;تستخدم&lt;/b&gt; Brevanto أو &lt;b&gt;تحبه&lt;/b&gt; واحصل على 250 ميغابايت مجانًا!</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:14px;"&gt;احمِ جهازك على مدار الساعة مع &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;بيانات محمية غير محدودة&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;امنع الإعلانات من تتبعك&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; وتتبع عاداتك في التصفح.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;أمّن اتصالك بالإنترنت باستخدام&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; تشفير بمستوى البنوك&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>لقد بلغت حد البيانات!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:12px;"&gt;أوقف تشغيل Brevanto (&lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt;) لاستعادة اتصالك بالإنترنت.&lt;/span&gt;&lt;/p&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;رقِّ إلى Marvo VPN (غير محدود) الآن ولا تقلق بشأن الحدود مجددًا!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>إيقاف تشغيل BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-size:12px;"&gt;تم إيقاف تشغيل Brevanto.&lt;/p&gt;&lt;p style="line-height:125%;"&gt;ستحصل على 250 ميغابايت أخرى الشهر القادم. يمكنك مواصلة استخدام Brevanto بكسب مزيد من البيانات أو بالترقية إلى Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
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
        <translation>حظر المتتبعات:</translation>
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
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>رقِّ إلى Marvo VPN وتصفّح كما تشاء. لا داعي للقلق بشأن حدود البيانات بعد الآن!</translation>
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
        <translation>نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;أنشئ حسابًا&lt;/span&gt; مجانًا!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>سجّل مجانًا!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;بالنقر على إنشاء حساب، أوافق على &lt;span style=" text-decoration: underline;"&gt;شروط الخدمة&lt;/span&gt; الخاصة بـ Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لديك حساب؟ &lt;span style=" font-weight:600; text-decoration: underline;"&gt;سجّل الدخول&lt;/span&gt; الآن!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;أصبح Brevanto ممكنًا بفضل البرمجيات مفتوحة المصدر&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;حقوق النشر © ‎2012-2026 Brevanto Inc.&lt;br/&gt;جميع الحقوق محفوظة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يبدو أنك متصل عبر نقطة اتصال Wi-⁠Fi تتطلب تسجيل الدخول. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>تم اكتشاف نقطة اتصال</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;يُرجى تسجيل الدخول إلى نقطة اتصال Wi-⁠Fi قبل المتابعة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>أمان Wi-⁠Fi مفعّل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;سيعمل VPN تلقائيًا كلما اتصلت بشبكة WiFi غير آمنة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;&lt;span style=" font-weight:600;"&gt;أحسنت! يمكنك الآن التصفح بأمان على شبكات Wi-⁠Fi العامة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>شكرًا</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;يُرجى تسجيل الدخول إلى الخادم الوكيل قبل المتابعة.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>يلزم تسجيل الدخول إلى الخادم الوكيل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يبدو أنك متصل عبر خادم وكيل يتطلب تسجيل الدخول. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;نعمل على إنشاء اتصال آمن.&lt;/p&gt;&lt;p align="center"&gt;ستتصفح بأمان خلال أقل من 60 ثانية.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>تعذّر تحميل هذه الصفحة.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>يرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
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
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>‏Brevanto: الخصوصية وحماية البيانات على الإنترنت</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>لا يمكن عرض هذه الصفحة: جزء من Brevanto VPN مفقود أو تالف. يُرجى إعادة تثبيت Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>لا يمكن عرض الخريطة: جزء من Brevanto VPN مفقود أو تالف. يُرجى إعادة تثبيت Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>زر الإجراء</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>عنوان عريض</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>حاوية الصورة</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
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
        <translation>زر</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>محمي</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>نص
نص</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>اعرف المزيد</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>احمِ نفسك أثناء استخدام التورنت</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>حركة التورنت لديك مكشوفة! قم بالترقية إلى Brevanto Bralin لتبقى آمنًا أثناء استخدام التورنت.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>‏Brevanto - دليل تعليمي</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>مرحبًا بك في Brevanto!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>‏Brevanto قيد الاتصال</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>‏Brevanto غير متصل. انقر على الدرع للاتصال.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>‏Brevanto متصل</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>متصل بـ Brevanto VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>جارٍ قطع الاتصال بـ Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>غير متصل بـ Brevanto VPN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>جارٍ الاتصال بـ Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>جارٍ إلغاء الاتصال...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>لحظة واحدة! نقوم بتشفير اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>‏Brevanto المحسَّن</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>تبديل المنطقة</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>يرجى الانتظار بينما ننقلك إلى %1.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>‏Brevanto VPN غير متصل. اتصالك الآن غير محمي.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>يرجى الانتظار بينما ننهي اتصالك الآمن.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>لم يتم تأكيد قطع الاتصال</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>مكوّن نظام يحتاجه Brevanto لا يستجيب. قد يظل VPN قيد التشغيل.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>مشكلة في برنامج تشغيل النفق</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>يرجى التواصل مع فريق الدعم على: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation> للمساعدة.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>أنت غير متصل بالإنترنت. تأكد من أنه يعمل وسنعيد توصيلك.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>لم يتم العثور على خوادم</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>تعذر العثور على أي خوادم للاتصال بها. جارٍ العودة إلى المنطقة السابقة.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>تم اكتشاف نقطة اتصال</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>نقطة اتصال Wi-⁠Fi تمنع الاتصال بشبكة Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>تم اكتشاف وكيل HTTP</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>وكيل HTTP يمنع الاتصال بشبكة Brevanto.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>يبدو أن هناك مشكلة بسيطة لدينا. يرجى المحاولة مرة أخرى بعد دقيقة أو دقيقتين.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>تعذر الاتصال</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>يرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>تبديل المنطقة معطّل</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>يرجى إغلاق برنامج التورنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>يتوفر تحديث جديد!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>يرجى التحديث إلى أحدث إصدار من Brevanto VPN.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>‏يستخدم مستخدم آخر على هذا الكمبيوتر Brevanto حاليًا.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>توقّف أحد مكوّنات Brevanto عن الاستجابة. سنعيد توصيلك فور عودته.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>أحد مكوّنات Brevanto لا يستجيب. يُرجى الاتصال مجددًا للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>تم تحديث Brevanto VPN: جارٍ إعادة التشغيل</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>يبدأ الإصدار الجديد فور تثبيته.</translation>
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
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="line-height:125%;"&gt;أضف جهازًا آخر وسنمنحك 250 ميغابايت إضافية. أرسل لنفسك رابطًا لتنزيل Brevanto على جهازك الآخر أو ابحث عنا في متجر التطبيقات على جهازك.&lt;/p&gt;&lt;p&gt;هذا هو البريد الإلكتروني المسجل لدينا:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>تم إرسال رسالة التأكيد!</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>غيغابايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>الخروج من %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;head/&gt;&lt;body&gt;تطبيق التورنت &lt;b&gt;%1&lt;/b&gt; لا يزال مفتوحًا.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>جارٍ الإرسال...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>أرسل لي روابط التنزيل بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>نسخ &amp;&amp; لصق الرابط</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>إعادة إرسال رسالة التأكيد</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html dir="rtl"&gt;&lt;p&gt;سيتم تغيير بريدك الإلكتروني إلى&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;ملاحظة: قد يُطلب منك تسجيل الدخول بعد تحديث بريدك الإلكتروني.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>استعدت خصوصيتي على الإنترنت مع @%1. شفّر اتصالك بالإنترنت مجانًا مع بيانات إضافية.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>جرّب Brevanto!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>‏Brevanto VPN %1 محمي - متصل بـ %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>‏Brevanto VPN %1 جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>‏Brevanto VPN %1 جارٍ الاتصال بـ %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>‏Brevanto VPN %1 جارٍ قطع الاتصال</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>‏Brevanto VPN %1 لا يتوفر اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>‏Brevanto VPN %1 غير محمي - انقر على الأيقونة للاتصال</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>تم تفعيل وضع التورنت المحسَّن</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>اكتشف Brevanto نشاط تورنت وانتقل إلى وضع التورنت المحسَّن لحمايتك.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>اعرف المزيد</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>‏Brevanto غير متصل</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>حركة التورنت غير مدعومة في هذه الخطة. تواصل معنا للترقية إلى Brevanto Quenta VPN لتبقى محميًا أثناء استخدام التورنت.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>احمِ نفسك أثناء استخدام التورنت</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>حركة التورنت لديك مكشوفة! تواصل معنا للترقية إلى Brevanto Quenta VPN لتبقى محميًا أثناء استخدام التورنت.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>‏© 2012-2026 Brevanto, Inc.&lt;br/&gt;جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>‏Brevanto - حول</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p dir="rtl"&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto ممكن بفضل البرمجيات مفتوحة المصدر.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>اختر منطقة</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>‏Brevanto المحسَّن</translation>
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
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>استخدامك: جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>أمان Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>تفعيل الحماية</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>تعطيل التحذيرات</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>التشغيل عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>الاتصال بالدعم</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>عرض سجلات استكشاف الأخطاء</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>إنهاء %1 (&amp;U)</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>حماية Brevanto: متوقفة</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>إلغاء الاتصال</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>حماية Brevanto: مفعّلة</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>إلغاء قطع الاتصال</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>في انتظار تسجيل الدخول إلى نقطة اتصال Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>في انتظار مصادقة الوكيل</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>ضغط البيانات: مفعّل</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>ضغط البيانات: متوقف</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>حظر متتبعات الإعلانات: مفعّل</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>حظر متتبعات الإعلانات: متوقف</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>تسجيل الخروج (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>الترقية الآن</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>حظر متتبعات الإعلانات:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>استخدامك: غير محدود</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>لحظر المتتبعات:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>غيغابايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>Your usage: %1 of %2 (%3%)</source>
        <translation>استخدامك: %1 من %2 (‎%3%‎)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>لقد استخدمت ‎%1%‎ من بياناتك</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>هذا مجرد تذكير ودّي بأن لديك &lt;strong&gt;%1&lt;/strong&gt; من البيانات المتاحة. عند نفاد بياناتك المحمية، لن تكون محميًا بعد الآن.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;قم بالترقية إلى الباقة غير المحدودة الآن&lt;/strong&gt;، ولا تقلق بشأن الحدود مرة أخرى!</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>لقد استخدمت ‎%1%‎ من بياناتك المحمية!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>هذا مجرد تذكير ودّي بأن لديك %1 متبقية من بياناتك المحمية.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>الترقية إلى غير المحدود</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>الترقية الآن</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>لقد بلغت حد استخدام البيانات</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>قم بالترقية الآن لتحصل على بيانات محمية غير محدودة على جميع أجهزتك!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>يتضمن Brevanto VPN لديك &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>جارٍ تبديل المنطقة...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>يرجى الانتظار بينما ننقلك إلى &lt;b&gt;Brevanto المحسَّن&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>‏&lt;b&gt;Brevanto المحسَّن&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>يرجى الانتظار بينما ننقلك إلى منطقة &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>‏Brevanto - مرحبًا</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>إنشاء حساب</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>أمان Wi-⁠Fi من Brevanto</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>حافظ على خصوصيتك وأمانك على نقاط Wi-⁠Fi العامة.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>مقدَّم من</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>يتحقق أمان Wi-⁠Fi من Brevanto تلقائيًا من أمان شبكات Wi-⁠Fi ويشفّر جميع البيانات الواردة إلى جهازك والصادرة منه عند اتصالك بشبكات غير آمنة.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>احصل عليه مجانًا. إعداد لمرة واحدة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>تحذير - شبكة Wi-⁠Fi غير آمنة</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>تذكر اختياري</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>اكتشف Brevanto أنك متصل بشبكة Wi-⁠Fi غير آمنة. قد يتمكن الآخرون من رؤية تصفحك للإنترنت ومعلوماتك الشخصية. 

فعّل أمان Wi-⁠Fi لتشفير بياناتك تلقائيًا على الشبكات غير الآمنة.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>يرجى إدخال عنوان بريد إلكتروني.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>البريد الإلكتروني وكلمة المرور غير صالحين. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>كلمة المرور مطلوبة.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>كلمة المرور هذه قصيرة جدًا</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>البريد الإلكتروني غير صالح. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>يرجى إدخال بريد إلكتروني صالح.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>البريد الإلكتروني غير صالح وكلمتا المرور غير متطابقتين. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>البريد الإلكتروني وطول كلمة المرور غير صالحين. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>يجب أن تتكون كلمة المرور من أربعة أحرف على الأقل.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>كلمة المرور غير صالحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>كلمتا المرور غير متطابقتين. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>تحذير - شبكة Wi-⁠Fi غير آمنة</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>لقد اتصلت بشبكة Wi-⁠Fi غير آمنة. قد يتمكن الآخرون من رؤية تصفحك للإنترنت ومعلوماتك الشخصية. 

فعّل أمان Wi-⁠Fi لتشفير بياناتك تلقائيًا على الشبكات غير الآمنة.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>تذكر اختياري</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>عذرًا، حدث خطأ ما! تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>يرجى إدخال عنوان بريد إلكتروني صالح والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>يرجى إدخال كلمة مرور صالحة والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>البريد الإلكتروني و/أو كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>الجهاز غير موجود. تفضل بزيارة موقع Brevanto لإدارة قائمة أجهزة حسابك.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>البريد الإلكتروني الذي أدخلته غير صالح. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>حاول تسجيل الدخول مرة أخرى أو تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>عميل غير صالح.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>انتهت مهلة الجلسة. أغلق Brevanto وحاول مرة أخرى أو تواصل مع الدعم على %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>يرجى إغلاق Brevanto والمحاولة مرة أخرى أو التواصل مع الدعم على %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>يرجى تسجيل الخروج والمحاولة مرة أخرى أو التواصل مع الدعم على %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>يرجى التحقق من بيانات الاعتماد والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>الحساب لم يعد نشطًا. تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>المشترك ليس ضمن شبكة Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>هذا البريد الإلكتروني مستخدم في حساب آخر. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>يرجى التواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>حدث خطأ أثناء التسجيل. تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>تم استخدام رمز الاسترداد من قبل.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>عذرًا! حساب Brevanto هذا غير مدعوم على Mac وWindows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>تم بلوغ الحد الأقصى لعدد الأجهزة. أزل جهازًا أو رقِّ خطتك على %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>لا يمكن تسجيل هذا الجهاز. لا توجد خطة تدعم هذا النوع من الأجهزة.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>حاول مرة أخرى لاحقًا أو تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>عذرًا، حدث خطأ ما. يرجى التواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>لا يوجد حساب مرتبط بهذا البريد الإلكتروني</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>خطأ في واجهة API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>خطأ HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>يمنع وكيل HTTP تسجيل الدخول. يرجى التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>حدث خطأ أثناء تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>تعذر الاتصال بالإنترنت. يرجى التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>تعذّر الوصول إلى خدمة Brevanto. يُرجى المحاولة مرة أخرى بعد قليل. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>جارٍ تحميل حسابك...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>خطأ في تسجيل الدخول</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>تم تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>عذرًا، حدث خطأ ما! تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>يرجى إدخال عنوان بريد إلكتروني صالح والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>يرجى إدخال كلمة مرور صالحة والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>البريد الإلكتروني و/أو كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>الجهاز غير موجود. تفضل بزيارة موقع Brevanto لإدارة قائمة أجهزة حسابك.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>البريد الإلكتروني الذي أدخلته غير صالح. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>حاول تسجيل الدخول مرة أخرى أو تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>عميل غير صالح.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>انتهت مهلة الجلسة. أغلق Brevanto وحاول مرة أخرى أو تواصل مع الدعم على %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>يرجى إغلاق Brevanto والمحاولة مرة أخرى أو التواصل مع الدعم على %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>يرجى تسجيل الخروج والمحاولة مرة أخرى أو التواصل مع الدعم على %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>يرجى التحقق من بيانات الاعتماد والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>الحساب لم يعد نشطًا. تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>المشترك ليس ضمن شبكة Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>هذا البريد الإلكتروني مستخدم في حساب آخر. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>يرجى التواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>حدث خطأ أثناء التسجيل. تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>تم استخدام رمز الاسترداد من قبل.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>عذرًا! حساب Brevanto هذا غير مدعوم على Mac وWindows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>تم بلوغ الحد الأقصى لعدد الأجهزة. أزل جهازًا أو رقِّ خطتك على %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>لا يمكن تسجيل هذا الجهاز. لا توجد خطة تدعم هذا النوع من الأجهزة.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>حاول مرة أخرى لاحقًا أو تواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>عذرًا، حدث خطأ ما. يرجى التواصل مع دعم Brevanto على %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>لا يوجد حساب مرتبط بهذا البريد الإلكتروني</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>خطأ في واجهة API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>خطأ HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>يمنع وكيل HTTP تسجيل الدخول. يرجى التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>حدث خطأ أثناء تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>تعذر الاتصال بالإنترنت. يرجى التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>تعذّر الوصول إلى خدمة Brevanto. يُرجى المحاولة مرة أخرى بعد قليل. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>جارٍ إنشاء الحساب...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>خطأ في إنشاء الحساب</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>خطأ في Brevanto</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>لا يمكن تشغيل Brevanto من صورة قرص DMG. يرجى نسخ تطبيق Brevanto VPN إلى مجلد التطبيقات وتشغيله من هناك.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>تعذر على Brevanto تثبيت أحد مكونات النظام المطلوبة. يرجى إعادة تشغيل Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>لا يمكن تشغيل Brevanto: خدمته المساعدة غير مثبّتة، والبرنامج الذي يثبّتها غير موجود:

‎%1

في مجلد المصدر الخاص بـ Brevanto، شغّله بهذا الأمر، الذي يثبّت الخدمة المساعدة ثم يشغّل Brevanto:

‎%2

أو اطلب من أحد المسؤولين تثبيت Brevanto بتشغيل هذا الأمر بصلاحيات root في مجلد المصدر، ثم شغّل Brevanto المثبّت:

‎%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>تم اكتشاف برنامج تورنت</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>تم تعطيل تبديل المنطقة.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>تعذّر على Brevanto العثور على مكوّن نظام مطلوب. يُرجى إعادة تشغيل Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>تعذّر على Brevanto تثبيت مكوّن نظام مطلوب: لم يكن بالإمكان طلب الإذن من أي مسؤول في هذه الجلسة. يمكن للمسؤول تثبيته بتشغيل هذا الأمر بصلاحيات الجذر (root) في الطرفية (مثلًا بكتابة sudo قبله):

%1

ثم شغّل Brevanto مجددًا.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>لا يستطيع Brevanto استخدام مكوّن النظام الذي يحتاجه بعد: حساب المستخدم الخاص بك &quot;%2&quot; ليس عضوًا في المجموعة &quot;%1&quot;. يمكن للمسؤول إضافته بتشغيل هذا الأمر بصلاحيات الجذر (root) (مثلًا بكتابة sudo قبله):

%3

ثم سجّل الخروج من الكمبيوتر، وسجّل الدخول مجددًا، وشغّل Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>أُضيف حساب المستخدم الخاص بك &quot;%2&quot; إلى المجموعة &quot;%1&quot; بعد تسجيل دخولك، لذا لا يستطيع Brevanto استخدام مكوّن النظام الذي يحتاجه بعد.

سجّل الخروج من الكمبيوتر، وسجّل الدخول مجددًا، وشغّل Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>توقّف مكوّن نظام مهم يحتاجه Brevanto عن العمل. يُرجى إعادة تشغيل Brevanto.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>تحديث Brevanto VPN</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>هل تريد تحديث Brevanto VPN؟</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>سيتم إغلاق التطبيق أثناء عملية التحديث.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>جارٍ تحديث Brevanto VPN</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>سيُعاد تشغيل التطبيق بعد اكتمال التحديث.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>خطأ في التحديث</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>فشلت عملية التحديث. تعذّر الحصول على منفذ متاح.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>فشلت عملية التحديث. تعذّر حفظ ملف إعدادات برنامج التثبيت.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>فشلت عملية التحديث. مجلد برنامج التثبيت غير موجود في %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>فشلت عملية التحديث. تعذّر بدء عملية برنامج التثبيت.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>فشلت عملية التحديث. سبق تشغيل برنامج تثبيت هذا الإصدار منذ بدء تشغيل هذا الكمبيوتر ولم يثبّته. أعد تشغيل الكمبيوتر للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>فشلت عملية التحديث. لم تنتهِ بعد محاولة سابقة لفتح ملفات التحديث. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>فشلت عملية التحديث. يجري الآن تثبيت تحديث آخر. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>فشلت عملية التحديث. سبق تثبيت هذا الإصدار أو تجربته على هذا الكمبيوتر، لذا لن يُعرض مرة أخرى.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>فشلت عملية التحديث. التحديث غير موقّع من Brevanto، لذا لم يُثبَّت ولن يُعرض مرة أخرى.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>أمان Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>لقد اتصلت بشبكة Wi-⁠Fi غير آمنة. سجّل الدخول لتأمين اتصالك.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>لقد قمنا بتأمين شبكة Wi-⁠Fi غير الآمنة الخاصة بك.</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>جارٍ الاتصال بـ Brevanto...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>يرجى الانتظار بينما ننشئ اتصالاً آمناً. قد يستغرق ذلك حتى 60 ثانية.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>‏Brevanto المحسَّن</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>غير آمن</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>لم يتم اكتشاف اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>يبدو أنك غير متصل بالإنترنت حاليًا.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>تم اكتشاف نقطة اتصال</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>يبدو أنك متصل عبر نقطة اتصال Wi-⁠Fi تتطلب تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>تم اكتشاف خادم وكيل</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>يبدو أنك متصل عبر خادم وكيل يتطلب تسجيل الدخول.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>أنت غير متصل بالإنترنت. تأكد من أنه يعمل وسنعيد توصيلك.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>نقطة اتصال Wi-⁠Fi تمنع الاتصال بشبكة Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>تم اكتشاف وكيل HTTP</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>يمنع وكيل HTTP الاتصال بشبكة Brevanto.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>تعذر العثور على أي خوادم للاتصال بها. جارٍ الرجوع إلى المنطقة السابقة.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>تعذر العثور على أي خوادم للاتصال بها. يرجى التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>لم يتم العثور على خوادم</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>مشكلة في برنامج تشغيل النفق</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>يرجى التواصل مع فريق الدعم لدينا على</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>للحصول على المساعدة.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>عذرًا.</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>يبدو أن هناك مشكلة بسيطة لدينا. يرجى المحاولة مرة أخرى بعد دقيقة أو دقيقتين.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>مشكلة في النفق الآمن</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>عذرًا، يبدو أننا لم نتمكن من إنشاء اتصال آمن. يرجى المحاولة مرة أخرى!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>تعذر الاتصال</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>يرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>‏يستخدم مستخدم آخر على هذا الكمبيوتر Brevanto حاليًا.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>توقّف أحد مكوّنات Brevanto عن الاستجابة. سنعيد توصيلك فور عودته.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>أحد مكوّنات Brevanto لا يستجيب. يُرجى الاتصال مجددًا للمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;يجب أن ترى الآن أيقونة درع في شريط القوائم.&lt;/span&gt; أيقونة الدرع هي مؤشر الحماية في Brevanto.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>تعذّر فتح أي برنامج لعرض %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>تعذّر فتح متصفح الويب. يُرجى زيارة %1 في متصفحك.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>تعذّر فتح أي برنامج لعرض إشعارات البرامج مفتوحة المصدر. يمكنك العثور عليها في %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>تم حفظ سجلات استكشاف الأخطاء وإصلاحها في %1، لكن تعذّر فتح مستعرض ملفات لعرضها.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا بك</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>تصفّح خاص بنقرة واحدة</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>انطلق إلى أي مكان</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>اختر من بين مناطق في جميع أنحاء العالم</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>أمان على شبكات Wi-⁠Fi العامة</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>بياناتك مشفّرة على الشبكات المفتوحة</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>محمي دائمًا</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>يُظهر لك الدرع متى تكون آمنًا</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>سريع وبسيط</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>سجّل الدخول أو أنشئ حسابًا للبدء</translation>
    </message>
</context>
</TS>
