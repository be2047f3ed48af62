<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Вход через Facebook</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>Загрузка страницы:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Добавьте ещё одно устройство, и мы подарим вам дополнительные 250 МБ. Отправьте себе ссылку для загрузки Brevanto на другое устройство или найдите нас в магазине приложений.&lt;/p&gt;&lt;p&gt;Вот адрес почты, который у нас есть:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: конфиденциальность в интернете и защита данных</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN отключён. Ваше соединение больше не защищено.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Just one sec! We&apos;re encrypting your internet connection.</source>
        <translation>Секунду! Мы шифруем ваше интернет-соединение.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN подключён</translation>
    </message>
    <message>
        <source>You&apos;ve connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Вы подключились к &lt;b&gt;%1&lt;/b&gt;, нашему защищённому VPN-серверу.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>ПОДКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Выйти из %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>Ваш публичный IP:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>Блокировка рекламных трекеров:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>ХОРОШО</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Торрент-приложение всё ещё работает (ошибка)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Торрент-приложение &lt;b&gt;%1&lt;/b&gt; всё ещё открыто.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Закройте его и повторите попытку.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Удаление рекламных трекеров</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Рекламных трекеров заблокировано за 30 дней:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>30 дней назад</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>15 дней назад</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>Блокировка трекеров</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Нет подключения к интернету</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Похоже, вы сейчас не подключены к интернету. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Проверьте подключение и повторите попытку.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve used &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Вы израсходовали &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; своих данных&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Напоминаем, что вам доступно &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX МБ&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; данных в месяц. Когда защищённые данные закончатся, защита прекратится. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Перейдите на безлимит прямо сейчас!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>УЛУЧШИТЬ СЕЙЧАС</translation>
    </message>
    <message>
        <source>I&apos;LL WAIT</source>
        <translation>Я ПОДОЖДУ</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Ваш расход за последние 30 дней</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1.0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Ваш Pelko VPN включает &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1,0 ГБ&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; каждый месяц&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>Всего данных </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>Использовано</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Получите больше защищённых данных&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Выполняйте задания, чтобы получить больше трафика!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Поделитесь с друзьями</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Расскажите о Brevanto друзьям, родным и коллегам и получайте дополнительно &lt;span style=&quot;font-weight:600;&quot;&gt;500 МБ&lt;/span&gt; за каждого присоединившегося друга!&lt;p&gt;Нажмите кнопку ниже и отправьте приглашение стольким людям, скольким захотите.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Поделиться в Facebook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Поделиться в Twitter</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Поделиться по почте</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Копировать &amp;&amp; вставить ссылку</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you&apos;d like to add.&lt;br/&gt;&lt;br/&gt;We&apos;ll add &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Готовы добавить второе устройство в учётную запись? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;Тариф Pelko VPN можно использовать на пяти устройствах!&lt;br/&gt;&lt;br/&gt;Просто скачайте и установите Brevanto на нужном устройстве и войдите в систему.&lt;br/&gt;&lt;br/&gt;Как только второе устройство будет добавлено, мы добавим &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 МБ&lt;/span&gt; защищённых данных к вашему тарифу Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Turn Brevanto on every day, five days in a row, and we&apos;ll add &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;It&apos;s that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Оставайтесь под защитой пять дней! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Включайте Brevanto каждый день пять дней подряд, и мы добавим &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 МБ&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; к вашему Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Это очень просто! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Мы сообщим вам по почте, когда вы получите эту награду.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Пользуйтесь Brevanto 5 дней</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Подтвердите адрес почты</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;При регистрации в Brevanto мы отправили вам письмо с просьбой подтвердить учётную запись.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Как только вы перейдёте по ссылке из письма, мы добавим ещё &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 МБ&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; защищённых данных к вашему тарифу Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>Изменить адрес почты</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Отправить письмо ещё раз</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Click on the flag above or go to settings and press &apos;Select a region&apos;. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Смените регион!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Нажмите на флаг вверху или откройте настройки и выберите «Выбрать регион». &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Перейдите в другой регион и получите дополнительно &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 МБ&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; защищённых данных для тарифа Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Сменить регион</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Читайте Brevanto в Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Подпишитесь на нас в Twitter и получите &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 МБ&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; защищённых данных. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Участвуйте в разговоре о конфиденциальности в интернете и общайтесь с нами! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Мы всегда рады вашим сообщениям.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Подписаться на Brevanto в Twitter</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Читайте Brevanto в Twitter!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Добавить устройство</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we&apos;ll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Добавьте ещё одно устройство, и мы подарим вам дополнительные 250 МБ. Отправьте себе ссылку для загрузки Brevanto на другое устройство или найдите нас в магазине приложений. &lt;/p&gt;&lt;p&gt;Вот адрес почты, который у нас есть:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Прислать ссылки по почте</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>Прислать ссылки по SMS</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>Изменить адрес почты</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>Повторить письмо с подтверждением</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Отправить SMS</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>Введите номер телефона, и мы пришлём на него ссылку для загрузки.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Enter your new email address and we&apos;ll send a link to confirm your account.</source>
        <translation>Введите новый адрес почты, и мы пришлём ссылку для подтверждения учётной записи.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>Изменить почту</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;Ваш адрес почты будет изменён на
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Обратите внимание: после смены адреса может потребоваться снова войти в систему.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>Общая награда</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>Текст общей награды.</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>Расскажите друзьям, почему вы &lt;b&gt;пользуетесь&lt;/b&gt; Brevanto или &lt;b&gt;любите&lt;/b&gt; его, и получите 250 МБ бесплатно!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Опубликовать в Facebook</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>Хотите большего?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Защищайте устройство круглосуточно с &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;безлимитной защитой данных&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Не позволяйте рекламе следить&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; за вами и вашими привычками в сети.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Защитите подключение к интернету&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; шифрованием банковского уровня&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached bandwidth limit!</source>
        <translation>Вы достигли лимита трафика!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Turn &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Переведите Brevanto в положение &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;, чтобы восстановить подключение к интернету.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Перейдите на Marvo VPN (безлимит) и забудьте о лимитах навсегда!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>ВЫКЛЮЧИТЬ BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto ВЫКЛЮЧЕН.&lt;/p&gt;&lt;p&gt;В следующем месяце вы получите ещё 250 МБ. Вы можете продолжить пользоваться Brevanto, заработав больше данных или перейдя на Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached your monthly bandwidth limit.</source>
        <translation>Вы достигли месячного лимита трафика.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>ПОЛУЧИТЬ ДАННЫЕ БЕСПЛАТНО</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Ваш расход</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Награды</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Улучшить</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Похоже, вы находитесь в:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Ваше подключение:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Блокировка трекеров:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Добро пожаловать в Brevanto!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>СОЗДАТЬ УЧЁТНУЮ ЗАПИСЬ</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Шифрование банковского уровня</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto использует то же шифрование, что и банки, чтобы защитить ваши данные и личность в сети.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Смена региона</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>Некоторые сайты или сервисы заблокированы в вашей стране? Пользуйтесь интернетом без ограничений с Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Безлимитные данные</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart&apos;s content. Never worry about data limits again!</source>
        <translation>Перейдите на Marvo VPN и пользуйтесь интернетом сколько угодно. Забудьте о лимитах данных!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Вход в Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Введите адрес почты</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Создайте учётную запись&lt;/span&gt; бесплатно!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Регистрация БЕСПЛАТНО!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto&apos;s &lt;span style=&quot; text-decoration: underline;&quot;&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Создавая учётную запись, я принимаю &lt;span style=&quot; text-decoration: underline;&quot;&gt;Условия обслуживания&lt;/span&gt; Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Уже есть учётная запись? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Войдите&lt;/span&gt; сейчас!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Введите адрес почты</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Придумайте пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto создан с использованием открытого программного обеспечения&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;© 2012-2026 Brevanto Inc.&lt;br/&gt;Все права защищены.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Похоже, вы подключены через точку доступа Wi-Fi, требующую входа. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Обнаружена точка доступа</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Прежде чем продолжить, выполните вход в точке доступа Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Защита Wi-Fi включена</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VPN будет включаться автоматически при каждом подключении к незащищённой сети WiFi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Отлично! Теперь вы можете безопасно пользоваться общественными сетями Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Спасибо</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Прежде чем продолжить, выполните вход на прокси-сервере.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Требуется вход на прокси</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Похоже, вы подключены через прокси-сервер, требующий входа. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;We&apos;re establishing a secure connection.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;You&apos;ll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Устанавливаем защищённое соединение.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Менее чем через 60 секунд вы будете в безопасности.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
</context>
</TS>
