<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Uwierzytelnij przez Facebooka</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>Wczytywanie strony:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dodaj kolejne urządzenie, a damy Ci dodatkowe 250MB. Wyślij sobie link do pobrania Brevanto na drugie urządzenie lub znajdź nas w sklepie z aplikacjami.&lt;/p&gt;&lt;p&gt;Oto adres e-mail, który mamy w systemie:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: prywatność w sieci i ochrona danych</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN jest rozłączony. Twoje połączenie nie jest teraz chronione.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Just one sec! We&apos;re encrypting your internet connection.</source>
        <translation>Chwileczkę! Szyfrujemy Twoje połączenie internetowe.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN połączony</translation>
    </message>
    <message>
        <source>You&apos;ve connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Połączono z &lt;b&gt;%1&lt;/b&gt;, naszym bezpiecznym serwerem VPN.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>POŁĄCZONO</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Opuść %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>Twój publiczny adres IP:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>Blokowanie trackerów reklamowych:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Aplikacja torrent nadal działa (błąd)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Aplikacja torrent &lt;b&gt;%1&lt;/b&gt; jest nadal otwarta.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Zamknij ją i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Usuwanie trackerów reklamowych</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Trackery reklamowe zablokowane w ciągu ostatnich 30 dni:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>30 dni temu</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>15 dni temu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>Blokowanie trackerów</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wygląda na to, że nie masz połączenia z internetem. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sprawdź połączenie i spróbuj ponownie.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve used &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wykorzystano &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; Twoich danych&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Przypominamy, że masz &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; danych miesięcznie. Gdy skończą się chronione dane, nie będziesz już chroniony. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Przejdź na plan bez limitu już teraz!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>ULEPSZ TERAZ</translation>
    </message>
    <message>
        <source>I&apos;LL WAIT</source>
        <translation>POCZEKAM</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Twoje użycie w ciągu ostatnich 30 dni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1.0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Twój Pelko VPN obejmuje &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1,0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; co miesiąc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>Dane łącznie </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>Wykorzystane</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>Pozostałe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Zdobądź więcej chronionych danych&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Wykonuj zadania, aby zdobyć więcej transferu!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Poleć nas innym</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Poleć Brevanto znajomym, rodzinie i współpracownikom i zdobądź dodatkowe &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; za każdego znajomego, który dołączy!&lt;p&gt;Kliknij przycisk poniżej i wyślij zaproszenie do dowolnej liczby osób.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Udostępnij na Facebooku</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Udostępnij na Twitterze</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Udostępnij e-mailem</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Kopiuj &amp;&amp; wklej link</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you&apos;d like to add.&lt;br/&gt;&lt;br/&gt;We&apos;ll add &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Chcesz dodać drugie urządzenie do konta? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;Plan Pelko VPN działa na maksymalnie pięciu urządzeniach!&lt;br/&gt;&lt;br/&gt;Wystarczy pobrać, zainstalować Brevanto i zalogować się na urządzeniu, które chcesz dodać.&lt;br/&gt;&lt;br/&gt;Dodamy &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; chronionych danych do Twojego planu Pelko VPN, gdy tylko drugie urządzenie zostanie dodane.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Turn Brevanto on every day, five days in a row, and we&apos;ll add &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;It&apos;s that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Bądź chroniony przez pięć dni! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Włączaj Brevanto codziennie przez pięć dni z rzędu, a dodamy &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; do Twojego Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;To takie proste! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Wyślemy Ci e-mail, gdy zdobędziesz tę nagrodę.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Używaj Brevanto przez 5 dni</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Potwierdź adres e-mail</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Po rejestracji w Brevanto wysłaliśmy Ci e-mail z prośbą o potwierdzenie konta.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Gdy klikniesz link w tej wiadomości, dodamy &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; chronionych danych do Twojego planu Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Wyślij ponownie e-mail z potwierdzeniem</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Click on the flag above or go to settings and press &apos;Select a region&apos;. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Zmień region!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Kliknij flagę powyżej albo otwórz ustawienia i wybierz „Wybierz region”. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Przejdź do innego regionu, aby zdobyć dodatkowe &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; chronionych danych w planie Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Zmień region</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Obserwuj Brevanto na Twitterze!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Obserwuj nas na Twitterze i zdobądź &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; chronionych danych. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Dołącz do rozmowy o prywatności w sieci i bądź z nami w kontakcie! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Zawsze chętnie Cię wysłuchamy.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Obserwuj Brevanto na Twitterze</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Obserwuj Brevanto na Twitterze!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Dodaj urządzenie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we&apos;ll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dodaj kolejne urządzenie, a damy Ci dodatkowe 250MB. Wyślij sobie link do pobrania Brevanto na drugie urządzenie lub znajdź nas w sklepie z aplikacjami. &lt;/p&gt;&lt;p&gt;Oto adres e-mail, który mamy w systemie:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Wyślij mi linki e-mailem</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>Wyślij mi linki SMS-em</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>Zmień adres e-mail</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>Wyślij ponownie potwierdzenie</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Wyślij SMS</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>Wpisz poniżej numer telefonu, a wyślemy na niego link do pobrania.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your new email address and we&apos;ll send a link to confirm your account.</source>
        <translation>Wpisz nowy adres e-mail, a wyślemy link do potwierdzenia konta.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>Zmień e-mail</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;Twój adres e-mail zostanie zmieniony na
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Uwaga: po zmianie adresu może być konieczne ponowne zalogowanie.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>Nagroda ogólna</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>Tekst nagrody ogólnej.</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>Powiedz znajomym, dlaczego &lt;b&gt;używasz&lt;/b&gt; lub &lt;b&gt;kochasz&lt;/b&gt; Brevanto, i zdobądź 250MB za darmo!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Opublikuj na Facebooku</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>Chcesz więcej?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Chroń swoje urządzenie 24/7 dzięki &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;nielimitowanej ochronie danych&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Nie pozwól reklamom śledzić&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; Ciebie i Twoich nawyków w sieci.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Zabezpiecz połączenie z internetem&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; szyfrowaniem klasy bankowej&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached bandwidth limit!</source>
        <translation>Osiągnięto limit transferu!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Turn &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Przełącz Brevanto na &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;, aby przywrócić połączenie z internetem.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Przejdź teraz na Marvo VPN (bez limitu) i zapomnij o limitach!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>WYŁĄCZ BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto zostało WYŁĄCZONE.&lt;/p&gt;&lt;p&gt;W przyszłym miesiącu otrzymasz kolejne 250MB. Możesz dalej korzystać z Brevanto, zdobywając więcej danych lub przechodząc na Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached your monthly bandwidth limit.</source>
        <translation>Osiągnięto miesięczny limit transferu.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>ZDOBĄDŹ DARMOWE DANE</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Twoje użycie</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Nagrody</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Ulepsz</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Wygląda na to, że jesteś w:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Twoje połączenie jest:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Blokowanie trackerów:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Witaj w Brevanto!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>UTWÓRZ KONTO</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ZALOGUJ SIĘ</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Szyfrowanie klasy bankowej</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto używa tego samego szyfrowania co banki, aby Twoje dane i tożsamość w sieci były bezpieczne.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Zmiana regionu</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>Niektóre strony lub usługi są zablokowane w Twoim kraju? Surfuj po internecie bez ograniczeń z Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Dane bez limitu</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart&apos;s content. Never worry about data limits again!</source>
        <translation>Przejdź na Marvo VPN i przeglądaj sieć do woli. Zapomnij o limitach danych!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Zaloguj się do Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Wpisz swój e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Utwórz konto&lt;/span&gt; za darmo!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Zarejestruj się ZA DARMO!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto&apos;s &lt;span style=&quot; text-decoration: underline;&quot;&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tworząc konto, akceptuję &lt;span style=&quot; text-decoration: underline;&quot;&gt;Warunki korzystania z usługi&lt;/span&gt; Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz już konto? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Zaloguj się&lt;/span&gt; teraz!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Wpisz adres e-mail</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Utwórz hasło</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto powstało dzięki oprogramowaniu open source&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;Wszelkie prawa zastrzeżone.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wygląda na to, że korzystasz z hotspotu Wi-Fi, który wymaga zalogowania. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Wykryto hotspot</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Zaloguj się do hotspotu Wi-Fi, zanim przejdziesz dalej.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Ochrona Wi-Fi włączona</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VPN włączy się automatycznie za każdym razem, gdy połączysz się z niezabezpieczoną siecią WiFi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Świetnie! Teraz możesz bezpiecznie korzystać z publicznych sieci Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Dziękuję</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Zaloguj się do serwera proxy, zanim przejdziesz dalej.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Wymagane logowanie do proxy</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wygląda na to, że korzystasz z serwera proxy, który wymaga zalogowania. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;We&apos;re establishing a secure connection.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;You&apos;ll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Nawiązujemy bezpieczne połączenie.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Za mniej niż 60 sekund będziesz bezpiecznie przeglądać sieć.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
</TS>
