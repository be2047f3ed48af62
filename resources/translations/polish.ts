<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Skopiuj &amp;adres odsyłacza</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Pobrano krytyczną aktualizację Brevanto VPN, którą trzeba zainstalować, aby dalej korzystać z sieci Brevanto.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>Przygotowywanie aktualizacji...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>Poczekaj, aż przygotujemy nową aktualizację.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Dostępna jest nowa aktualizacja!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Zaktualizuj Brevanto VPN do najnowszej wersji.</translation>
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
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Chwileczkę! Szyfrujemy Twoje połączenie internetowe.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN połączony</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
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
        <translation>Twój adres IP:</translation>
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
        <translation>Trackery zablokowane w ostatnich 30 dniach:</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Sprawdź połączenie i spróbuj ponownie.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wykorzystano &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; Twoich danych&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Przypominamy, że masz &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; danych miesięcznie. Gdy skończą się chronione dane, nie będziesz już chroniony. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Przejdź na plan bez limitu już teraz!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>PRZEJDŹ NA WYŻSZY PLAN</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>POCZEKAM</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Twoje zużycie w ciągu ostatnich 30 dni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Twój Pelko VPN obejmuje &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1,0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; co miesiąc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Więcej chronionych danych&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Wykonuj zadania i zdobywaj transfer!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Poleć nas innym</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Poleć Brevanto znajomym, rodzinie i współpracownikom i zdobądź dodatkowe &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; za każdego znajomego, który dołączy!&lt;p&gt;Kliknij przycisk poniżej i wyślij zaproszenie do dowolnej liczby osób.&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Chcesz dodać drugie urządzenie do konta? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Plan Pelko VPN działa na maksymalnie pięciu urządzeniach!&lt;br/&gt;&lt;br/&gt;Wystarczy pobrać, zainstalować Brevanto i zalogować się na urządzeniu, które chcesz dodać.&lt;br/&gt;&lt;br/&gt;Dodamy &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; chronionych danych do Twojego planu Pelko VPN, gdy tylko drugie urządzenie zostanie dodane.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Bądź chroniony przez pięć dni! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Włączaj Brevanto codziennie przez pięć dni z rzędu, a dodamy &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; do Twojego Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;To takie proste! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Wyślemy Ci e-mail, gdy zdobędziesz tę nagrodę.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Po rejestracji w Brevanto wysłaliśmy Ci e-mail z prośbą o potwierdzenie konta.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Gdy klikniesz link w tej wiadomości, dodamy &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; chronionych danych do Twojego planu Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Zmień region!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Kliknij flagę powyżej albo otwórz ustawienia i wybierz „Wybierz region”. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Przejdź do innego regionu, aby zdobyć dodatkowe &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; chronionych danych w planie Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Zmień region</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Obserwuj Brevanto na Twitterze!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Obserwuj nas na Twitterze i zdobądź &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; chronionych danych. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Dołącz do rozmowy o prywatności w sieci i bądź z nami w kontakcie! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Zawsze chętnie Cię wysłuchamy.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Obserwuj Brevanto na Twitterze</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Obserwuj nas na Twitterze!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Dodaj urządzenie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dodaj kolejne urządzenie, a damy Ci dodatkowe 250 MB. Wyślij sobie link do pobrania Brevanto na drugie urządzenie lub znajdź nas w sklepie z aplikacjami. &lt;/p&gt;&lt;p&gt;Oto adres e-mail, który mamy w systemie:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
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
        <translation>Powiedz znajomym, dlaczego &lt;b&gt;używasz&lt;/b&gt; lub &lt;b&gt;kochasz&lt;/b&gt; Brevanto, i zdobądź 250 MB za darmo!</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Chroń swoje urządzenie 24/7 dzięki &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;chronionym danym bez limitu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Nie pozwól reklamom śledzić&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; Ciebie i Twoich nawyków w sieci.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Zabezpiecz połączenie z internetem&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; szyfrowaniem klasy bankowej&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>Osiągnięto limit transferu!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Przełącz Brevanto na &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt;, aby przywrócić połączenie z internetem.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Przejdź teraz na Marvo VPN (bez limitu) i zapomnij o limitach!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>WYŁĄCZ BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto został WYŁĄCZONY.&lt;/p&gt;&lt;p&gt;W przyszłym miesiącu otrzymasz kolejne 250 MB. Możesz dalej korzystać z Brevanto, zdobywając więcej danych lub przechodząc na Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>Osiągnięto miesięczny limit transferu.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>ZDOBĄDŹ DARMOWE DANE</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Twoje zużycie</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Nagrody</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Wyższy plan</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Twoja lokalizacja:</translation>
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
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Przejdź na Marvo VPN i przeglądaj sieć do woli. Zapomnij o limitach danych!</translation>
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
        <translation>Zapomniane hasło?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Utwórz konto&lt;/span&gt; za darmo!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Zarejestruj się ZA DARMO!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tworząc konto, akceptuję &lt;span style=" text-decoration: underline;"&gt;Warunki korzystania z usługi&lt;/span&gt; Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masz już konto? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Zaloguj się&lt;/span&gt; teraz!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto powstał dzięki oprogramowaniu open source&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wygląda na to, że korzystasz z hotspotu Wi-⁠Fi, który wymaga zalogowania. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Wykryto hotspot</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Zaloguj się do hotspotu Wi-⁠Fi, zanim przejdziesz dalej.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Ochrona Wi-⁠Fi włączona</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VPN włączy się automatycznie za każdym razem, gdy połączysz się z niezabezpieczoną siecią WiFi.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Świetnie! Teraz możesz bezpiecznie korzystać z publicznych sieci Wi-⁠Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Dziękuję</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Zaloguj się do serwera proxy, zanim przejdziesz dalej.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Nawiązujemy bezpieczne połączenie.&lt;/p&gt;&lt;p align="center"&gt;Za mniej niż 60 sekund będziesz bezpiecznie przeglądać sieć.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>Nie można załadować tej strony.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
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
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: prywatność w sieci i ochrona danych</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Nie można wyświetlić tej strony: brakuje części Brevanto VPN lub jest ona uszkodzona. Zainstaluj ponownie Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Nie można wyświetlić mapy: brakuje części Brevanto VPN lub jest ona uszkodzona. Zainstaluj ponownie Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>PRZYCISK AKCJI</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>POGRUBIONY NAGŁÓWEK</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>OBSZAR OBRAZU</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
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
        <translation>Przycisk</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Chroniony</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>Tekst
TEKST</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>WIĘCEJ</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Chroń się podczas korzystania z torrentów</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Twój ruch z torrentów nie jest chroniony! Przejdź na Brevanto Bralin, aby korzystać z torrentów bezpiecznie.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>ZAMKNIJ</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>Brevanto - Samouczek</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Witaj w Brevanto!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto łączy się</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto jest rozłączony. Kliknij tarczę, aby się połączyć.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto jest połączony</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Połączono z Brevanto VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Rozłączanie z Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Brak połączenia z Brevanto VPN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Łączenie z Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>Anulowanie połączenia...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Chwileczkę! Szyfrujemy Twoje połączenie z internetem.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Ponowne łączenie...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Zoptymalizowany</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>Zmiana regionu</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>Poczekaj, przełączamy Cię na: %1.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN jest rozłączony. Twoje połączenie nie jest teraz chronione.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>Poczekaj, kończymy Twoje bezpieczne połączenie.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>Rozłączenie niepotwierdzone</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>Składnik systemu wymagany przez Brevanto nie odpowiada. Twój VPN może być nadal włączony.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problem ze sterownikiem tunelu</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>Skontaktuj się z naszym zespołem pomocy: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation>, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Nie masz połączenia z internetem. Sprawdź, czy działa, a połączymy Cię ponownie.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Nie znaleziono serwerów</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>Nie znaleziono serwerów do połączenia. Przywracanie poprzedniego regionu.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Wykryto hotspot</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Hotspot Wi-⁠Fi uniemożliwia połączenie z siecią Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Wykryto serwer proxy HTTP</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>Serwer proxy HTTP uniemożliwia połączenie z siecią Brevanto.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Wygląda na drobny problem po naszej stronie. Spróbuj ponownie za minutę lub dwie.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>Zmiana regionu wyłączona</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Zamknij klienta Torrent i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Dostępna jest nowa aktualizacja!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Zaktualizuj Brevanto VPN do najnowszej wersji.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Z Brevanto korzysta już inny użytkownik tego komputera.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Składnik Brevanto przestał odpowiadać. Połączymy Cię ponownie, gdy wróci.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Składnik Brevanto nie odpowiada. Połącz się ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Zaktualizowano Brevanto VPN: restart</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>Nowa wersja uruchomi się zaraz po instalacji.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dodaj kolejne urządzenie, a damy Ci dodatkowe 250 MB. Wyślij sobie link do pobrania Brevanto na drugie urządzenie lub znajdź nas w sklepie z aplikacjami.&lt;/p&gt;&lt;p&gt;Oto adres e-mail, który mamy w systemie:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>E-mail z potwierdzeniem wysłany!</translation>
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
        <translation>Opuść %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Aplikacja torrent &lt;b&gt;%1&lt;/b&gt; jest nadal otwarta.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Wyślij mi linki e-mailem</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Kopiuj &amp;&amp; wklej link</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Wyślij ponownie e-mail z potwierdzeniem</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Twój adres e-mail zostanie zmieniony na&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Uwaga: po zmianie adresu może być konieczne ponowne zalogowanie.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>Odzyskałem prywatność w sieci dzięki @%1. Szyfruj swoje połączenie z Internetem za darmo, z dodatkowymi danymi.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Sprawdź Brevanto!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 Chroniony - Połączono z: %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 Łączenie</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 Łączenie z: %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 Rozłączanie</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 Brak ochrony - kliknij ikonę, aby się połączyć</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Włączono tryb zoptymalizowany dla torrentów</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto wykrył korzystanie z torrentów i przełączył się na tryb zoptymalizowany dla torrentów, aby Cię chronić.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>WIĘCEJ</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto jest rozłączony</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Ten plan nie obejmuje ruchu z torrentów. Skontaktuj się z nami, aby przejść na Brevanto Quenta VPN i pozostać chronionym.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Chroń się podczas korzystania z torrentów</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Twój ruch z torrentów nie jest chroniony! Skontaktuj się z nami, aby przejść na Brevanto Quenta VPN i pozostać chronionym.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - O programie</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto powstał dzięki oprogramowaniu open source.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>Wybierz region</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Zoptymalizowany</translation>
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
        <translation>Ładowanie...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>Twoje zużycie: ładowanie...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Bezpieczeństwo Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Włącz ochronę</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Wyłącz ostrzeżenia</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Uruchamiaj przy starcie</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Kontakt z pomocą</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>Pokaż dzienniki diagnostyczne</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>&amp;Zakończ %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualne</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Ochrona Brevanto: wyłączona</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>Anuluj łączenie</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Ochrona Brevanto: włączona</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>Anuluj rozłączanie</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Oczekiwanie na logowanie do hotspotu Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>Oczekiwanie na uwierzytelnienie proxy</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>Kompresja danych: włączona</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>Kompresja danych: wyłączona</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>Blokowanie trackerów reklam: włączone</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>Blokowanie trackerów reklam: wyłączone</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Bezpieczne</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>Wyloguj się (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>Przejdź na wyższy plan</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>Blokowanie trackerów reklam:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>Twoje zużycie: bez limitu</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>Blokuj trackery:</translation>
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
        <translation>Twoje zużycie: %1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>Wykorzystano %1% Twoich danych</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>Przypominamy, że masz do dyspozycji &lt;strong&gt;%1&lt;/strong&gt; danych. Gdy skończą się chronione dane, nie będziesz już chroniony.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Przejdź teraz na plan bez limitu&lt;/strong&gt; i zapomnij o limitach!</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>Wykorzystano %1% Twoich chronionych danych!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>Przypominamy, że zostało Ci %1 chronionych danych.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>PRZEJDŹ NA PLAN BEZ LIMITU</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Wyższy plan</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>Osiągnięto limit transferu</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>Przejdź na wyższy plan, aby mieć chronione dane BEZ LIMITU na wszystkich urządzeniach!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Twój Brevanto VPN obejmuje &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>Zmiana regionu...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>Poczekaj, aż przełączymy Cię na &lt;b&gt;Brevanto Zoptymalizowany&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto Zoptymalizowany&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>Poczekaj, aż przełączymy Cię na region &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - Witamy</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Utwórz konto</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Zabezpieczenia Wi-⁠Fi Brevanto</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>Prywatnie i bezpiecznie w publicznym Wi-⁠Fi.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>Działa dzięki</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>Zabezpieczenia Wi-⁠Fi Brevanto automatycznie sprawdzają bezpieczeństwo sieci Wi-⁠Fi i szyfrują wszystkie dane przychodzące i wychodzące z urządzenia po połączeniu z niezabezpieczoną siecią.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>Za darmo. Ustawiasz tylko raz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Ostrzeżenie - niezabezpieczona sieć Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Zapamiętaj mój wybór</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Szyfruj</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Brevanto wykrył połączenie z niezabezpieczoną siecią Wi-⁠Fi. Twoje przeglądanie internetu i dane osobowe mogą być widoczne dla innych. 

Włącz zabezpieczenia Wi-⁠Fi, aby automatycznie szyfrować dane w niezabezpieczonych sieciach.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Wprowadź adres e-mail.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>Nieprawidłowy e-mail i hasło. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Hasło jest wymagane.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>To hasło jest za krótkie</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>Nieprawidłowy e-mail. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Wprowadź prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>Nieprawidłowy e-mail i hasła nie są zgodne. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>Nieprawidłowy e-mail i długość hasła. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>Hasło musi mieć co najmniej cztery znaki.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Nieprawidłowe hasło. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>Hasła nie są zgodne. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Ostrzeżenie - niezabezpieczona sieć Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Połączono z niezabezpieczoną siecią Wi-⁠Fi. Twoje przeglądanie internetu i dane osobowe mogą być widoczne dla innych. 

Włącz zabezpieczenia Wi-⁠Fi, aby automatycznie szyfrować dane w niezabezpieczonych sieciach.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Szyfruj</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Zapamiętaj mój wybór</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ups, coś poszło nie tak! Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Wprowadź prawidłowy adres e-mail i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Wprowadź prawidłowe hasło i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Adres e-mail i/lub hasło są nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Urządzenie nie istnieje. Odwiedź witrynę Brevanto, aby zarządzać listą urządzeń na koncie.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Wprowadzony adres e-mail jest nieprawidłowy. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Spróbuj zalogować się ponownie lub skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Nieprawidłowy klient.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>Sesja wygasła. Zamknij Brevanto i spróbuj ponownie lub skontaktuj się z pomocą techniczną pod adresem %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Zamknij Brevanto i spróbuj ponownie lub skontaktuj się z pomocą techniczną pod adresem %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Wyloguj się i spróbuj ponownie lub skontaktuj się z pomocą techniczną pod adresem %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Sprawdź dane logowania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Konto nie jest już aktywne. Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Subskrybent nie należy do sieci Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Ten adres e-mail jest używany przez inne konto. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Podczas rejestracji wystąpił błąd. Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Kod promocyjny został już wykorzystany.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Przepraszamy! To konto Brevanto nie jest obsługiwane na komputerach Mac i Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>Osiągnięto maksymalną liczbę urządzeń. Usuń urządzenie lub przejdź na wyższy plan na stronie %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Tego urządzenia nie można zarejestrować. Żaden plan nie obsługuje tego typu urządzenia.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Spróbuj ponownie później lub skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ups, coś poszło nie tak. Prosimy o kontakt z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Z tym adresem e-mail nie jest powiązane żadne konto</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Błąd API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Błąd HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Serwer proxy HTTP uniemożliwia zalogowanie. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Podczas logowania wystąpił błąd.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Nie można połączyć się z internetem. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Nie można połączyć się z usługą Brevanto. Spróbuj ponownie za chwilę. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>WCZYTYWANIE KONTA...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ZALOGUJ SIĘ</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>Błąd logowania</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>Wylogowano</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ups, coś poszło nie tak! Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Wprowadź prawidłowy adres e-mail i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Wprowadź prawidłowe hasło i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Adres e-mail i/lub hasło są nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Urządzenie nie istnieje. Odwiedź witrynę Brevanto, aby zarządzać listą urządzeń na koncie.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Wprowadzony adres e-mail jest nieprawidłowy. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Spróbuj zalogować się ponownie lub skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Nieprawidłowy klient.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>Sesja wygasła. Zamknij Brevanto i spróbuj ponownie albo skontaktuj się z pomocą techniczną pod adresem %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Zamknij Brevanto i spróbuj ponownie lub skontaktuj się z pomocą techniczną pod adresem %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Wyloguj się i spróbuj ponownie lub skontaktuj się z pomocą techniczną pod adresem %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Sprawdź dane logowania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Konto nie jest już aktywne. Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Subskrybent nie należy do sieci Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Ten adres e-mail jest używany przez inne konto. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Podczas rejestracji wystąpił błąd. Skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Kod promocyjny został już wykorzystany.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Przepraszamy! To konto Brevanto nie jest obsługiwane na komputerach Mac i Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>Osiągnięto maksymalną liczbę urządzeń. Usuń urządzenie lub przejdź na wyższy plan na stronie %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Tego urządzenia nie można zarejestrować. Żaden plan nie obsługuje tego typu urządzenia.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Spróbuj ponownie później lub skontaktuj się z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ups, coś poszło nie tak. Prosimy o kontakt z pomocą techniczną Brevanto pod adresem %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Z tym adresem e-mail nie jest powiązane żadne konto</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Błąd API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Błąd HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Serwer proxy HTTP uniemożliwia zalogowanie. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Podczas logowania wystąpił błąd.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Nie można połączyć się z internetem. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Nie można połączyć się z usługą Brevanto. Spróbuj ponownie za chwilę. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>Tworzenie konta...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>UTWÓRZ KONTO</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>Błąd tworzenia konta</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Błąd Brevanto</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto nie może być uruchomiony z obrazu DMG. Skopiuj aplikację Brevanto VPN do folderu Aplikacje i uruchom ją stamtąd.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto nie mógł zainstalować wymaganego składnika systemu. Uruchom Brevanto ponownie.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>Brevanto nie może się uruchomić: jego usługa pomocnicza nie jest zainstalowana, a program, który ją instaluje, nie istnieje:

%1

W folderze źródłowym Brevanto uruchom go tym poleceniem, które instaluje usługę pomocniczą, a następnie uruchamia Brevanto:

%2

Możesz też poprosić administratora, aby zainstalował Brevanto, uruchamiając to polecenie jako root w folderze źródłowym, a potem uruchomić zainstalowany Brevanto:

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Wykryto klienta torrent</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>Przełączanie regionu jest wyłączone.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto nie może znaleźć wymaganego składnika systemu. Uruchom ponownie Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>Brevanto nie mógł zainstalować wymaganego składnika systemu: w tej sesji nie można było poprosić żadnego administratora o zgodę. Administrator może go zainstalować, uruchamiając to polecenie jako root w terminalu (na przykład poprzedzone sudo):

%1

Następnie uruchom Brevanto ponownie.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>Brevanto nie może jeszcze korzystać ze swojego składnika systemu: Twoje konto użytkownika „%2” nie należy do grupy „%1”. Administrator może je dodać, uruchamiając to polecenie jako root (na przykład poprzedzone sudo):

%3

Następnie wyloguj się z komputera, zaloguj ponownie i uruchom Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>Twoje konto użytkownika „%2” zostało dodane do grupy „%1” już po zalogowaniu, więc Brevanto nie może jeszcze korzystać ze swojego składnika systemu.

Wyloguj się z komputera, zaloguj ponownie i uruchom Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Ważny składnik systemu wymagany przez Brevanto przestał działać. Uruchom ponownie Brevanto.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ZALOGUJ SIĘ</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Aktualizuj Brevanto VPN</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Czy chcesz zaktualizować Brevanto VPN?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>Aplikacja zostanie zamknięta na czas aktualizacji.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Aktualizowanie Brevanto VPN</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>Aplikacja uruchomi się ponownie po zakończeniu aktualizacji.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Błąd aktualizacji</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>Aktualizacja nie powiodła się. Nie udało się znaleźć wolnego portu.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>Aktualizacja nie powiodła się. Nie udało się zapisać pliku konfiguracyjnego instalatora.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>Aktualizacja nie powiodła się. Folder instalatora nie istnieje w lokalizacji %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>Aktualizacja nie powiodła się. Nie udało się uruchomić procesu instalatora.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>Aktualizacja nie powiodła się. Instalator tej wersji został już uruchomiony od włączenia tego komputera i jej nie zainstalował. Uruchom ponownie komputer, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>Aktualizacja nie powiodła się. Wcześniejsza próba otwarcia plików aktualizacji jeszcze się nie zakończyła. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>Aktualizacja nie powiodła się. Trwa instalowanie innej aktualizacji. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>Aktualizacja nie powiodła się. Ta wersja została już zainstalowana lub wypróbowana na tym komputerze, więc nie będzie ponownie proponowana.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>Aktualizacja nie powiodła się. Aktualizacja nie jest podpisana przez Brevanto, więc nie została zainstalowana i nie będzie ponownie proponowana.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Bezpieczeństwo Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>Połączono z niezabezpieczoną siecią Wi-⁠Fi. Zaloguj się, aby zabezpieczyć połączenie.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>Zabezpieczyliśmy Twoją niezabezpieczoną sieć Wi-⁠Fi.</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>Bezpieczne</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Łączenie z Brevanto...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>Poczekaj, aż nawiążemy bezpieczne połączenie. Może to potrwać do 60 sekund.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Zoptymalizowany</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>Niezabezpieczone</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>Nie wykryto internetu</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>Wygląda na to, że nie masz teraz połączenia z internetem.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Wykryto hotspot</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>Wygląda na to, że korzystasz z hotspotu Wi-⁠Fi, który wymaga zalogowania.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>Wykryto serwer proxy</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>Wygląda na to, że korzystasz z serwera proxy, który wymaga zalogowania.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Nie masz połączenia z internetem. Sprawdź, czy działa, a połączymy Cię ponownie.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Hotspot Wi-⁠Fi uniemożliwia połączenie z siecią Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Wykryto serwer proxy HTTP</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>Serwer proxy HTTP uniemożliwia połączenie z siecią Brevanto.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>Nie znaleziono serwerów do połączenia. Powrót do poprzedniego regionu.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>Nie znaleziono serwerów do połączenia. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Nie znaleziono serwerów</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problem ze sterownikiem tunelu</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>Skontaktuj się z naszym zespołem pomocy pod adresem</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>, aby uzyskać pomoc.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>Ups.</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Wygląda na drobny problem po naszej stronie. Spróbuj ponownie za minutę lub dwie.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>Problem z bezpiecznym tunelem</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>Ups, nie udało się nawiązać bezpiecznego połączenia. Spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Z Brevanto korzysta już inny użytkownik tego komputera.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Składnik Brevanto przestał odpowiadać. Połączymy Cię ponownie, gdy wróci.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Składnik Brevanto nie odpowiada. Połącz się ponownie, aby spróbować jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>Nie udało się otworzyć żadnego programu, aby wyświetlić %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>Nie udało się otworzyć przeglądarki internetowej. Otwórz %1 w swojej przeglądarce.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>Nie udało się otworzyć żadnego programu, aby wyświetlić informacje o oprogramowaniu open source. Znajdziesz je w %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>Dzienniki rozwiązywania problemów zapisano w %1, ale nie udało się otworzyć menedżera plików, aby je pokazać.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;Na pasku menu powinna być teraz widoczna ikona tarczy.&lt;/span&gt; Ikona tarczy wskazuje stan ochrony Brevanto.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Witaj</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>Prywatne przeglądanie jednym kliknięciem</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>Bądź, gdzie chcesz</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>Wybieraj spośród regionów na całym świecie</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>Bezpieczne publiczne Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>Twoje dane są szyfrowane w otwartych sieciach</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>Zawsze pod ochroną</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>Tarcza pokazuje, kiedy połączenie jest bezpieczne</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>Szybko i prosto</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>Zaloguj się lub utwórz konto, aby zacząć</translation>
    </message>
</context>
</TS>
