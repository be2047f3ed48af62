<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Скопировать &amp;адрес ссылки</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Загружено критическое обновление Brevanto VPN. Его необходимо установить, чтобы продолжить пользоваться сетью Brevanto.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Требуется обновление</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>Подготовка обновления...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>Подождите, пока мы подготовим новое обновление.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Доступно новое обновление!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Обновите Brevanto VPN до последней версии.</translation>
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
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Секунду! Мы шифруем ваше интернет-соединение.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN подключён</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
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
        <translation>ОК</translation>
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
        <translation>30 дн. назад</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>15 дн. назад</translation>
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
        <translation>Нет доступа к интернету</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Похоже, вы сейчас не подключены к интернету. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Проверьте подключение и повторите попытку.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Вы израсходовали &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; своих данных&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Напоминаем, что вам доступно &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX МБ&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; данных в месяц. Когда защищённые данные закончатся, защита прекратится. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Перейдите на безлимит прямо сейчас!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>ПЕРЕЙТИ НА БЕЗЛИМИТ</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>Я ПОДОЖДУ</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Ваш расход за последние 30 дней</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Ваш Pelko VPN включает &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1,0 ГБ&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; каждый месяц&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Больше защищённых данных&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Выполняйте задания и получайте трафик!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Поделитесь с друзьями</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Расскажите о Brevanto друзьям, родным и коллегам и получайте дополнительно &lt;span style="font-weight:600;"&gt;500 МБ&lt;/span&gt; за каждого присоединившегося друга!&lt;p&gt;Нажмите кнопку ниже и отправьте приглашение стольким людям, скольким захотите.&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Готовы добавить второе устройство в учётную запись? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Тариф Pelko VPN можно использовать на пяти устройствах!&lt;br/&gt;&lt;br/&gt;Просто скачайте и установите Brevanto на нужном устройстве и войдите в систему.&lt;br/&gt;&lt;br/&gt;Как только второе устройство будет добавлено, мы добавим &lt;span style="font-size: 14px; font-weight:600;"&gt;250 МБ&lt;/span&gt; защищённых данных к вашему тарифу Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Оставайтесь под защитой пять дней! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Включайте Brevanto каждый день пять дней подряд, и мы добавим &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 МБ&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; к вашему Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Это очень просто! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Мы сообщим вам по почте, когда вы получите эту награду.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;При регистрации в Brevanto мы отправили вам письмо для подтверждения учётной записи.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Перейдите по ссылке из письма, и мы добавим ещё &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 МБ&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; защищённых данных к вашему тарифу Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Смените регион!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Нажмите на флаг вверху или откройте настройки и нажмите «Выберите регион». &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Перейдите в другой регион и получите дополнительно &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 МБ&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; защищённых данных для тарифа Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Сменить регион</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Читайте Brevanto в Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Подпишитесь на нас в Twitter и получите &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 МБ&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; защищённых данных. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Участвуйте в разговоре о конфиденциальности в интернете и общайтесь с нами! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Мы всегда рады вашим сообщениям.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Читать Brevanto в Twitter</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Добавьте ещё одно устройство, и мы подарим вам дополнительные 250 МБ. Отправьте себе ссылку для загрузки Brevanto на другое устройство или найдите нас в магазине приложений. &lt;/p&gt;&lt;p&gt;Вот адрес почты, который у нас есть:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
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
        <translation>Расскажите друзьям, почему вы &lt;b&gt;пользуетесь&lt;/b&gt; Brevanto или &lt;b&gt;любите&lt;/b&gt; его, и получите 250 МБ бесплатно!</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Круглосуточная защита устройства и &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;безлимит защищённых данных&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Не позволяйте рекламе следить&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; за вами и вашими привычками в сети.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Защитите подключение к интернету&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; шифрованием банковского уровня&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>Вы достигли лимита трафика!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Переведите Brevanto в положение &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt;, чтобы восстановить подключение к интернету.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Перейдите на Marvo VPN (безлимит) и забудьте о лимитах навсегда!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>ВЫКЛЮЧИТЬ BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto ВЫКЛЮЧЕН.&lt;/p&gt;&lt;p&gt;В следующем месяце вы получите ещё 250 МБ. Вы можете продолжить пользоваться Brevanto, заработав больше данных или перейдя на Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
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
        <translation>Безлимит</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Вы находитесь в:</translation>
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
        <translation>РЕГИСТРАЦИЯ</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Шифрование как в банках</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto использует банковское шифрование для защиты ваших данных и личности в сети.</translation>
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
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Перейдите на Marvo VPN и пользуйтесь интернетом сколько угодно. Забудьте о лимитах данных!</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Создайте учётную запись&lt;/span&gt; бесплатно!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Регистрация БЕСПЛАТНО!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Создавая учётную запись, я принимаю &lt;span style=" text-decoration: underline;"&gt;Условия обслуживания&lt;/span&gt; Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Уже есть учётная запись? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Войдите&lt;/span&gt; сейчас!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto создан с использованием открытого программного обеспечения&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Похоже, вы подключены через точку доступа Wi-⁠Fi, требующую входа. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Обнаружена точка доступа</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Прежде чем продолжить, выполните вход в точке доступа Wi-⁠Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Wi-⁠Fi под защитой</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VPN будет автоматически включаться в незащищённых сетях Wi-⁠Fi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Отлично! Теперь вы защищены в публичных сетях Wi-⁠Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Спасибо</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Прежде чем продолжить, выполните вход на прокси-сервере.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Устанавливаем защищённое соединение.&lt;/p&gt;&lt;p align="center"&gt;Менее чем через 60 секунд вы будете в безопасности.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>Не удалось загрузить эту страницу.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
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
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: конфиденциальность в интернете и защита данных</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Не удаётся показать эту страницу: часть Brevanto VPN отсутствует или повреждена. Переустановите Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Не удаётся показать карту: часть Brevanto VPN отсутствует или повреждена. Переустановите Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>КНОПКА ДЕЙСТВИЯ</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>ЖИРНЫЙ ЗАГОЛОВОК</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>ОБЛАСТЬ ИЗОБРАЖЕНИЯ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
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
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Защищено</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>Текст
ТЕКСТ</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>ПОДРОБНЕЕ</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Защитите себя при работе с торрентами</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Ваш торрент-трафик не защищён! Перейдите на Brevanto Bralin, чтобы оставаться в безопасности.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>Brevanto - Обучение</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Добро пожаловать в Brevanto!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto подключается</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto отключён. Нажмите на щит, чтобы подключиться.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto подключён</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Подключено к Brevanto VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Отключение от Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Нет подключения к Brevanto VPN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Подключение к Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>Отмена подключения...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Секунду! Мы шифруем ваше интернет-соединение.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Оптимальный</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>Смена региона</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>Подождите, мы переключаем вас на %1.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN отключён. Ваше соединение сейчас не защищено.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>Подождите, мы завершаем ваше защищённое соединение.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>Отключение не подтверждено</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>Системный компонент Brevanto не отвечает. Ваш VPN, возможно, ещё включён.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Проблема с драйвером туннеля</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>За помощью обратитесь в службу поддержки: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Нет доступа к интернету</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Нет подключения к интернету. Проверьте соединение, и мы переподключим вас.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Серверы не найдены</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>Не удалось найти серверы для подключения. Возврат к предыдущему региону.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Обнаружена точка доступа</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Точка доступа Wi-⁠Fi мешает подключению к сети Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Обнаружен HTTP-прокси</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>HTTP-прокси мешает подключению к сети Brevanto.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Похоже, у нас небольшая неполадка. Повторите попытку через пару минут.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>Смена региона отключена</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Закройте торрент-клиент и повторите попытку.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Доступно новое обновление!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Обновите Brevanto VPN до последней версии.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Brevanto уже использует другой пользователь этого компьютера.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Компонент Brevanto перестал отвечать. Мы переподключим вас, когда он вернётся.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Компонент Brevanto не отвечает. Попробуйте подключиться снова.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Brevanto VPN обновлён: перезапуск</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>Новая версия запустится, как только будет установлена.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Добавьте ещё одно устройство, и мы подарим вам дополнительные 250 МБ. Отправьте себе ссылку для загрузки Brevanto на другое устройство или найдите нас в магазине приложений.&lt;/p&gt;&lt;p&gt;Вот адрес почты, который у нас есть:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>Письмо с подтверждением отправлено!</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Выйти из %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Торрент-приложение &lt;b&gt;%1&lt;/b&gt; всё ещё открыто.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Прислать ссылки по почте</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Копировать &amp;&amp; вставить ссылку</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Отправить письмо ещё раз</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Ваш адрес будет изменён на&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Обратите внимание: после смены адреса может потребоваться войти снова.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>Я вернул себе приватность в интернете с @%1. Шифруйте подключение к интернету бесплатно и получайте бонусный трафик.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Попробуйте Brevanto!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 Защищено - Подключено к %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 Подключение</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 Подключение к %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 Отключение</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 Нет подключения к интернету</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 Не защищено - нажмите на значок, чтобы подключиться</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Оптимизация для торрентов включена</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto обнаружил активность торрентов и переключился на оптимизацию для торрентов, чтобы защитить вас.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>ПОДРОБНЕЕ</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto отключён</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Торрент-трафик не поддерживается в этом тарифе. Свяжитесь с нами, чтобы перейти на Brevanto Quenta VPN и оставаться под защитой.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Защитите себя при работе с торрентами</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Ваш торрент-трафик не защищён! Свяжитесь с нами, чтобы перейти на Brevanto Quenta VPN и оставаться под защитой.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;Все права защищены.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - О программе</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto создан на основе ПО с открытым кодом.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>Выберите регион</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Оптимальный</translation>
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
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>Ваш расход: загрузка...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Безопасность Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Включить защиту</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Отключить предупреждения</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>Показать журналы для диагностики</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>&amp;Закрыть %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Защита Brevanto: выкл.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>Отменить подключение</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Защита Brevanto: вкл.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>Отменить отключение</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Нет подключения к Интернету</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Ожидание входа в точку доступа Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>Ожидание аутентификации прокси</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>Сжатие данных: вкл.</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>Сжатие данных: выкл.</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>Блокировка рекламных трекеров: вкл.</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>Блокировка рекламных трекеров: выкл.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Защищено</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>Выйти (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>Перейти на безлимит</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>Блокировка рекламных трекеров:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>Ваш расход: без ограничений</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>Блокировка трекеров:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Your usage: %1 of %2 (%3%)</source>
        <translation>Ваш расход: %1 из %2 (%3%)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>Вы использовали %1% своих данных</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>Напоминаем: у вас доступно &lt;strong&gt;%1&lt;/strong&gt; данных. Когда защищённые данные закончатся, вы больше не будете защищены.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Перейдите на безлимитный план сейчас&lt;/strong&gt; и забудьте об ограничениях!</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>Вы использовали %1% защищённых данных!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>Напоминаем: у вас осталось %1 защищённых данных.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>ПЕРЕЙТИ НА БЕЗЛИМИТ</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Повысить тариф</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>Вы достигли лимита трафика</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>Перейдите на тариф с БЕЗЛИМИТНЫМ объёмом защищённых данных на всех устройствах!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ваш Brevanto VPN включает &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>Смена региона...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>Подождите, мы переключаем вас на &lt;b&gt;Brevanto Оптимальный&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto Оптимальный&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>Подождите, мы переключаем вас на регион &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - Добро пожаловать</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Регистрация</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Защита Wi-⁠Fi Brevanto</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>Приватно и безопасно в публичных Wi-⁠Fi.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>На базе</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>Защита Wi-⁠Fi Brevanto автоматически проверяет безопасность сетей Wi-⁠Fi и шифрует все входящие и исходящие данные вашего устройства при подключении к незащищённым сетям.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>Бесплатно. Настройка один раз</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Внимание: сеть Wi-⁠Fi не защищена</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Запомнить мой выбор</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Brevanto обнаружил, что вы подключились к незащищённой сети Wi‑Fi. Ваши действия в интернете и личные данные могут быть видны другим. 

Включите защиту Wi-⁠Fi, чтобы автоматически шифровать данные в незащищённых сетях.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Введите адрес электронной почты.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>Неверный адрес электронной почты и пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Требуется пароль.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>Этот пароль слишком короткий</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>Неверный адрес электронной почты. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Введите действительный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>Неверный адрес почты, и пароли не совпадают. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>Неверный адрес электронной почты и длина пароля. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>Пароль должен содержать не менее четырёх символов.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Неверный пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>Пароли не совпадают. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Внимание: сеть Wi-⁠Fi не защищена</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Вы подключились к незащищённой сети Wi-⁠Fi. Ваши действия в интернете и личные данные могут быть видны другим. 

Включите защиту Wi-⁠Fi, чтобы автоматически шифровать данные в незащищённых сетях.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Зашифровать</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Запомнить мой выбор</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ой, что-то пошло не так! Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Введите действительный адрес электронной почты и повторите попытку.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Введите действительный пароль и повторите попытку.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Неверный адрес электронной почты и/или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Устройство не существует. Перейдите на сайт Brevanto, чтобы управлять списком устройств вашей учётной записи.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Введённый адрес электронной почты недействителен. Повторите попытку.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Попробуйте войти снова или обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Недопустимый клиент.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>Время сеанса истекло. Закройте Brevanto и повторите попытку или обратитесь в поддержку по адресу %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Закройте Brevanto и повторите попытку или обратитесь в поддержку по адресу %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Выйдите из учётной записи и повторите попытку или обратитесь в поддержку по адресу %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Проверьте учётные данные и повторите попытку.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Учётная запись больше не активна. Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Подписчик не входит в сеть Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Этот адрес электронной почты используется другой учётной записью. Повторите попытку.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>При регистрации произошла ошибка. Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Код активации уже использован.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>К сожалению, эта учётная запись Brevanto не поддерживается на Mac и Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>Достигнуто максимальное число устройств. Удалите устройство или повысьте тариф на %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Это устройство нельзя зарегистрировать. Нет тарифа, поддерживающего этот тип устройства.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Повторите попытку позже или обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ой, что-то пошло не так. Пожалуйста, обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>С этим адресом электронной почты не связана ни одна учётная запись</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Ошибка API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Ошибка HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>HTTP-прокси мешает входу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>При входе произошла ошибка.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Не удалось подключиться к интернету. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Не удалось связаться со службой Brevanto. Повторите попытку через некоторое время. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>ЗАГРУЗКА УЧЁТНОЙ ЗАПИСИ...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>Выполнен выход</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ой, что-то пошло не так! Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Введите действительный адрес электронной почты и повторите попытку.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Введите действительный пароль и повторите попытку.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Неверный адрес электронной почты и/или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Устройство не существует. Перейдите на сайт Brevanto, чтобы управлять списком устройств вашей учётной записи.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Введённый адрес электронной почты недействителен. Повторите попытку.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Попробуйте войти снова или обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Недопустимый клиент.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>Время сеанса истекло. Закройте Brevanto и попробуйте снова или обратитесь в поддержку по адресу %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Закройте Brevanto и повторите попытку или обратитесь в поддержку по адресу %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Выйдите из учётной записи и повторите попытку или обратитесь в поддержку по адресу %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Проверьте учётные данные и повторите попытку.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Учётная запись больше не активна. Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Подписчик не входит в сеть Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Этот адрес электронной почты используется другой учётной записью. Повторите попытку.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>При регистрации произошла ошибка. Обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Код активации уже использован.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>К сожалению, эта учётная запись Brevanto не поддерживается на Mac и Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>Достигнуто максимальное число устройств. Удалите устройство или повысьте тариф на %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Это устройство нельзя зарегистрировать. Нет тарифа, поддерживающего этот тип устройства.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Повторите попытку позже или обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ой, что-то пошло не так. Пожалуйста, обратитесь в службу поддержки Brevanto по адресу %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>С этим адресом электронной почты не связана ни одна учётная запись</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Ошибка API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Ошибка HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>HTTP-прокси мешает входу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>При входе произошла ошибка.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Не удалось подключиться к интернету. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Не удалось связаться со службой Brevanto. Повторите попытку через некоторое время. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>Создание учётной записи...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>РЕГИСТРАЦИЯ</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>Ошибка создания учётной записи</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Ошибка Brevanto</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto нельзя запускать из образа DMG. Скопируйте приложение Brevanto VPN в папку «Программы» и запустите его оттуда.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto не удалось установить необходимый системный компонент. Перезапустите Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>Brevanto не может запуститься: его вспомогательная служба не установлена, а программа, которая её устанавливает, отсутствует:

%1

В папке с исходным кодом Brevanto запустите его этой командой — она установит вспомогательную службу и затем запустит Brevanto:

%2

Или попросите администратора установить Brevanto, выполнив эту команду от имени root в папке с исходным кодом, а затем запустите установленный Brevanto:

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Обнаружен торрент-клиент</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>Переключение региона отключено.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto не удалось найти необходимый системный компонент. Перезапустите Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>Brevanto не удалось установить необходимый системный компонент: в этом сеансе не удалось запросить разрешение ни у одного администратора. Администратор может установить его, выполнив эту команду от имени root в терминале (например, поставив перед ней sudo):

%1

Затем снова запустите Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>Brevanto пока не может использовать свой системный компонент: ваша учётная запись пользователя «%2» не входит в группу «%1». Администратор может добавить её, выполнив эту команду от имени root (например, поставив перед ней sudo):

%3

Затем выйдите из системы, войдите снова и запустите Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>Ваша учётная запись пользователя «%2» была добавлена в группу «%1» уже после входа в систему, поэтому Brevanto пока не может использовать свой системный компонент.

Выйдите из системы, войдите снова и запустите Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Важный системный компонент, необходимый Brevanto, перестал работать. Перезапустите Brevanto.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Обновить Brevanto VPN</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Вы хотите обновить Brevanto VPN?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>Во время обновления приложение будет закрыто.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Обновление Brevanto VPN</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>Приложение перезапустится после завершения обновления.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>Не удалось выполнить обновление. Не удалось найти свободный порт.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>Не удалось выполнить обновление. Не удалось сохранить файл конфигурации установщика.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>Не удалось выполнить обновление. Папка установщика не существует: %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>Не удалось выполнить обновление. Не удалось запустить процесс установщика.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>Не удалось выполнить обновление. Установщик этой версии уже запускался после включения этого компьютера и не установил её. Перезагрузите компьютер, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>Не удалось выполнить обновление. Предыдущая попытка открыть файлы обновления ещё не завершилась. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>Не удалось выполнить обновление. Сейчас устанавливается другое обновление. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>Не удалось выполнить обновление. Эта версия уже была установлена или опробована на этом компьютере, поэтому больше не будет предлагаться.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>Не удалось выполнить обновление. Обновление не подписано Brevanto, поэтому оно не было установлено и больше не будет предлагаться.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Безопасность Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>Вы подключились к незащищённой сети Wi-⁠Fi. Войдите, чтобы защитить подключение.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>Мы защитили вашу незащищённую сеть Wi-⁠Fi.</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>Защищено</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Связь с Brevanto...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>Подождите, пока мы устанавливаем защищённое соединение. Это может занять до 60 секунд.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Оптимальный</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>Не защищено</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>Интернет не обнаружен</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>Похоже, сейчас вы не подключены к интернету.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Обнаружена точка доступа</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>Похоже, вы подключены через точку доступа Wi-⁠Fi, требующую входа.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>Обнаружен прокси-сервер</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>Похоже, вы подключены через прокси-сервер, требующий входа.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Нет подключения к интернету. Проверьте соединение, и мы переподключим вас.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Точка доступа Wi-⁠Fi мешает подключению к сети Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Обнаружен HTTP-прокси</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>HTTP-прокси мешает подключению к сети Brevanto.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>Не удалось найти серверы для подключения. Возвращаемся к предыдущему региону.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>Не удалось найти серверы для подключения. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Серверы не найдены</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Проблема с драйвером туннеля</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>Обратитесь в нашу службу поддержки по адресу</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>за помощью.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>Упс.</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Похоже, у нас небольшая неполадка. Повторите попытку через пару минут.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>Проблема с защищённым туннелем</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>Упс, не удалось установить защищённое соединение. Попробуйте ещё раз!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Brevanto уже использует другой пользователь этого компьютера.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Компонент Brevanto перестал отвечать. Мы переподключим вас, когда он вернётся.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Компонент Brevanto не отвечает. Попробуйте подключиться снова.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>Не удалось открыть программу для показа %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>Не удалось открыть веб-браузер. Откройте %1 в своём браузере.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>Не удалось открыть программу для показа сведений о программах с открытым исходным кодом. Они находятся в %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>Журналы для устранения неполадок сохранены в %1, но не удалось открыть файловый менеджер, чтобы показать их.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;Теперь в строке меню должен появиться значок щита.&lt;/span&gt; Значок щита показывает состояние защиты Brevanto.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>Приватный интернет в один клик</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>Весь мир рядом</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>Выбирайте регионы по всему миру</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>Защита в публичных Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>Ваши данные шифруются в открытых сетях</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>Всегда под защитой</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>Щит показывает, когда вы в безопасности</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>Быстро и просто</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>Войдите или создайте учётную запись, чтобы начать</translation>
    </message>
</context>
</TS>
