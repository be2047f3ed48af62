<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Ein kritisches Update von Brevanto VPN wurde heruntergeladen und muss installiert werden, bevor Sie das Brevanto-Netzwerk weiter nutzen können.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update erforderlich</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>Update wird vorbereitet...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>Bitte warten Sie, während wir das neue Update vorbereiten.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Neues Update verfügbar!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Bitte aktualisieren Sie auf die neueste Version von Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN ist getrennt. Ihre Verbindung ist jetzt ungeschützt.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Nur einen Moment! Wir verschlüsseln Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN verbunden</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Sie sind mit &lt;b&gt;%1&lt;/b&gt; verbunden, unserem sicheren VPN-Server.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>VERBUNDEN</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 verlassen</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>Ihre öffentliche IP:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>Werbe-Tracker-Blockierung ist:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Torrent-App noch aktiv (Fehler)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Die Torrent-Anwendung &lt;b&gt;%1&lt;/b&gt; ist noch geöffnet.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Bitte schließen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Entfernung von Werbe-Trackern</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>In den letzten 30 Tagen blockierte Werbe-Tracker:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>vor 30 Tagen</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>vor 15 Tagen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>Werbe-Tracker-Blockierung</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie sind anscheinend nicht mit dem Internet verbunden. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben &lt;span style=" font-weight:600;"&gt;80 %&lt;/span&gt; Ihrer Daten verbraucht&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Zur Erinnerung: Ihnen stehen pro Monat &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Daten zur Verfügung. Sobald Ihre geschützten Daten aufgebraucht sind, sind Sie nicht mehr geschützt. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Jetzt auf Unbegrenzt upgraden!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>JETZT UPGRADEN</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>ICH WARTE</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Ihre Nutzung der letzten 30 Tage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Ihr Pelko VPN enthält &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; pro Monat&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>Daten gesamt </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Mehr geschützte Daten verdienen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Erledigen Sie Aufgaben für mehr Bandbreite!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Empfehlen Sie uns weiter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Empfehlen Sie Brevanto Freunden, Familie und Kollegen und erhalten Sie &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; extra für jeden Freund, der sich anmeldet!&lt;p&gt;Klicken Sie auf eine Schaltfläche unten und laden Sie so viele Personen ein, wie Sie möchten.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Auf Facebook teilen</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Auf Twitter teilen</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Per E-Mail teilen</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Link kopieren &amp;&amp; einfügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Bereit, ein zweites Gerät zu Ihrem Konto hinzuzufügen? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Sie können Ihren Pelko VPN-Tarif auf bis zu fünf Geräten nutzen!&lt;br/&gt;&lt;br/&gt;Laden Sie Brevanto einfach auf dem gewünschten Gerät herunter, installieren Sie es und melden Sie sich an.&lt;br/&gt;&lt;br/&gt;Sobald das zweite Gerät hinzugefügt ist, schreiben wir Ihrem Pelko VPN-Tarif &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; geschützte Daten gut.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Bleiben Sie fünf Tage lang geschützt! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Schalten Sie Brevanto fünf Tage hintereinander jeden Tag ein, und wir schreiben Ihrem Pelko VPN &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; gut.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;So einfach ist das! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Wir benachrichtigen Sie per E-Mail, sobald Sie diese Belohnung verdient haben.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Brevanto 5 Tage lang nutzen</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>E-Mail-Adresse bestätigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bei Ihrer Registrierung haben wir Ihnen eine E-Mail geschickt, mit der Sie Ihr Konto bestätigen können.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Sobald Sie auf den Link in dieser E-Mail klicken, schreiben wir Ihrem Pelko VPN-Tarif zusätzlich &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; geschützte Daten gut!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Bestätigungs-E-Mail erneut senden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Region wechseln!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Klicken Sie oben auf die Flagge oder öffnen Sie die Einstellungen und wählen Sie „Region auswählen“. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Wechseln Sie in eine andere Region und erhalten Sie zusätzlich &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; geschützte Daten für Ihren Pelko VPN-Tarif!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Region wechseln</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Folgen Sie Brevanto auf Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Folgen Sie uns auf Twitter und erhalten Sie &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; geschützte Daten. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Reden Sie mit, wenn es um Privatsphäre im Internet geht! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Wir freuen uns immer, von Ihnen zu hören.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Brevanto auf Twitter folgen</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Brevanto auf Twitter folgen!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fügen Sie ein weiteres Gerät hinzu und wir schenken Ihnen 250 MB extra. Senden Sie sich einfach einen Link zum Herunterladen von Brevanto auf Ihr anderes Gerät oder suchen Sie uns im App-Store Ihres Geräts. &lt;/p&gt;&lt;p&gt;Diese E-Mail-Adresse haben wir von Ihnen:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Download-Links per E-Mail senden</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>Download-Links per SMS senden</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>Bestätigungs-E-Mail erneut senden</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>SMS senden</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>Geben Sie unten Ihre Telefonnummer ein, und wir senden Ihnen einen Download-Link auf Ihr Telefon.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
        <translation>Geben Sie Ihre neue E-Mail-Adresse ein, und wir senden Ihnen einen Link zur Bestätigung Ihres Kontos.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>E-Mail ändern</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;Ihre E-Mail-Adresse wird geändert in
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Hinweis: Nach der Änderung müssen Sie sich eventuell erneut anmelden.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>Allgemeine Belohnung</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>Allgemeiner Belohnungstext.</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>Erzählen Sie Ihren Freunden, warum Sie Brevanto &lt;b&gt;nutzen&lt;/b&gt; oder &lt;b&gt;lieben&lt;/b&gt;, und erhalten Sie 250 MB gratis!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Auf Facebook posten</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>Sie möchten mehr?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Schützen Sie Ihr Gerät rund um die Uhr mit &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;geschützten Daten ohne Limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Verhindern Sie, dass Werbung Sie&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; und Ihr Surfverhalten verfolgt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Sichern Sie Ihre Internetverbindung mit&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; Verschlüsselung auf Bankniveau&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>Sie haben Ihr Datenlimit erreicht!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Schalten Sie Brevanto &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;AUS&lt;/span&gt;&lt;span style=" font-size:12px;"&gt;, um Ihre Internetverbindung wiederherzustellen.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Jetzt auf Marvo VPN (Unbegrenzt) upgraden und nie wieder über Limits nachdenken!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>BREVANTO AUSSCHALTEN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto wurde AUSGESCHALTET.&lt;/p&gt;&lt;p&gt;Nächsten Monat erhalten Sie weitere 250 MB. Sie können Brevanto weiter nutzen, indem Sie mehr Daten verdienen oder auf Marvo VPN upgraden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>Sie haben Ihr monatliches Datenlimit erreicht.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>GRATIS-DATEN VERDIENEN</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Ihre Nutzung</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Belohnungen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Ihr Standort:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Ihre Verbindung ist:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Tracker-Blockierung:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Brevanto begrüßt Sie!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>KONTO ERSTELLEN</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Verschlüsselung auf Bankniveau</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto verschlüsselt wie Ihre Bank und schützt so Ihre Daten und Ihre Online-Identität.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Regionswechsel</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>Werden in Ihrem Land bestimmte Websites oder Dienste blockiert? Mit Brevanto surfen Sie ohne Einschränkungen im Internet!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Unbegrenzte Daten</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Upgraden Sie auf Marvo VPN und surfen Sie nach Herzenslust. Nie wieder Sorgen um Datenlimits!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Bei Brevanto anmelden</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Erstellen Sie ein Konto&lt;/span&gt; – kostenlos!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>KOSTENLOS registrieren!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit der Kontoerstellung akzeptiere ich die &lt;span style=" text-decoration: underline;"&gt;Nutzungsbedingungen&lt;/span&gt; von Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben ein Konto? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Jetzt anmelden&lt;/span&gt;!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto wird durch Open-Source-Software ermöglicht&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;Alle Rechte vorbehalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie befinden sich anscheinend hinter einem WLAN-Hotspot, der eine Anmeldung erfordert. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Hotspot erkannt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Bitte melden Sie sich am WLAN-Hotspot an, bevor Sie fortfahren.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>WLAN-Schutz aktiv</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ihr VPN schaltet sich automatisch ein, sobald Sie sich mit einem ungesicherten WLAN verbinden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Gut gemacht! Jetzt surfen Sie sicher in öffentlichen WLANs.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Danke</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Bitte melden Sie sich am Proxyserver an, bevor Sie fortfahren.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Proxy-Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie befinden sich anscheinend hinter einem Proxyserver, der eine Anmeldung erfordert. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Wir bauen eine sichere Verbindung auf.&lt;/p&gt;&lt;p align="center"&gt;In weniger als 60 Sekunden surfen Sie sicher.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Wird verbunden...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>Diese Seite konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Mit Facebook anmelden</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>Seite wird geladen:</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: Online-Privatsphäre und Datenschutz</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Diese Seite kann nicht angezeigt werden: Ein Teil von Brevanto VPN fehlt oder ist beschädigt. Bitte installieren Sie Brevanto VPN neu.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Die Karte kann nicht angezeigt werden: Ein Teil von Brevanto VPN fehlt oder ist beschädigt. Bitte installieren Sie Brevanto VPN neu.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>AKTIONSSCHALTFLÄCHE</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>FETTE ÜBERSCHRIFT</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>BILDBEREICH</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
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
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Geschützt</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>Text
TEXT</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>MEHR INFOS</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Schützen Sie sich beim Torrenting</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Ihr Torrent-Verkehr ist ungeschützt! Upgraden Sie auf Brevanto Bralin, um beim Torrenting sicher zu bleiben.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>Brevanto - Anleitung</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Willkommen bei Brevanto!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto verbindet sich</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto ist getrennt. Klicken Sie zum Verbinden auf den Schild.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto ist verbunden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Mit Brevanto VPN verbunden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Verbindung zu Brevanto VPN wird getrennt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Nicht mit Brevanto VPN verbunden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Verbindung mit Brevanto VPN wird hergestellt</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>Verbindung wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Einen Moment! Wir verschlüsseln Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimiert</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>Region wird gewechselt</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>Bitte warten Sie, während wir Sie zu %1 wechseln.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN ist getrennt. Ihre Verbindung ist jetzt ungeschützt.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>Bitte warten Sie, während wir Ihre sichere Verbindung beenden.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>Trennung nicht bestätigt</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>Eine nötige Systemkomponente antwortet nicht. Ihr VPN ist eventuell noch aktiv.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problem mit dem Tunneltreiber</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>Hilfe erhalten Sie bei unserem Support-Team unter: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Sie sind nicht mit dem Internet verbunden. Sobald es wieder geht, verbinden wir Sie neu.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Keine Server gefunden</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>Keine Server für die Verbindung gefunden. Zurück zur vorherigen Region.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Hotspot erkannt</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Ein WLAN-Hotspot verhindert die Verbindung zum Brevanto-Netzwerk.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>HTTP-Proxy erkannt</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>Ein HTTP-Proxy verhindert die Verbindung zum Brevanto-Netzwerk.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Offenbar ein kleines Problem bei uns. Bitte versuchen Sie es in ein, zwei Minuten erneut.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>Regionswechsel deaktiviert</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Bitte schließen Sie Ihren Torrent-Client und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Neues Update verfügbar!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Bitte aktualisieren Sie auf die neueste Version von Brevanto VPN.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Ein anderer Benutzer dieses Computers ist bereits mit Brevanto verbunden.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Eine Brevanto-Komponente reagiert nicht. Sobald sie zurück ist, verbinden wir Sie neu.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Eine Brevanto-Komponente reagiert nicht. Bitte verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Brevanto VPN aktualisiert: Neustart</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>Die neue Version startet, sobald sie installiert ist.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fügen Sie ein weiteres Gerät hinzu und wir schenken Ihnen 250 MB extra. Senden Sie sich einfach einen Link zum Herunterladen von Brevanto auf Ihr anderes Gerät oder suchen Sie uns im App-Store Ihres Geräts.&lt;/p&gt;&lt;p&gt;Diese E-Mail-Adresse haben wir von Ihnen:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>Bestätigungs-E-Mail gesendet!</translation>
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
        <translation>%1 verlassen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Die Torrent-Anwendung &lt;b&gt;%1&lt;/b&gt; ist noch geöffnet.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Download-Links per E-Mail senden</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Link kopieren &amp;&amp; einfügen</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Bestätigungs-E-Mail erneut senden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Ihre E-Mail-Adresse wird geändert in&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Hinweis: Nach der Änderung müssen Sie sich eventuell erneut anmelden.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>Ich habe mir meine Privatsphäre im Netz mit @%1 zurückgeholt. Verschlüssele deine Internetverbindung kostenlos, mit Bonusdaten.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Schau dir Brevanto an!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 Geschützt - Verbunden mit %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 Verbindung mit %2 wird hergestellt</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 Verbindung wird getrennt</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 Keine Internetverbindung verfügbar</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 Nicht geschützt - zum Verbinden auf das Symbol klicken</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Torrent-Optimierung aktiviert</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto hat Torrent-Aktivität erkannt und zu Ihrem Schutz auf Torrent-Optimierung umgeschaltet.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>MEHR INFOS</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto ist getrennt</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Torrent-Verkehr wird in diesem Tarif nicht unterstützt. Kontaktieren Sie uns für ein Upgrade auf Brevanto Quenta VPN, um beim Torrenting geschützt zu bleiben.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Schützen Sie sich beim Torrenting</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Ihr Torrent-Verkehr ist ungeschützt! Kontaktieren Sie uns für ein Upgrade auf Brevanto Quenta VPN, um beim Torrenting geschützt zu bleiben.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - Über</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto wird durch Open-Source-Software ermöglicht.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>Region auswählen</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimiert</translation>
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
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>Ihre Nutzung: wird geladen...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>WLAN-Sicherheit</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Schutz aktivieren</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Warnungen deaktivieren</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Beim Start öffnen</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzrichtlinie</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>Protokolle zur Fehlersuche anzeigen</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>%1 &amp;beenden</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Brevanto-Schutz: aus</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>Verbinden abbrechen</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Brevanto-Schutz: an</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>Trennen abbrechen</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Warten auf Anmeldung am WLAN-Hotspot</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>Warten auf Proxy-Authentifizierung</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>Datenkomprimierung: an</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>Datenkomprimierung: aus</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>Werbetracker-Blockierung: an</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>Werbetracker-Blockierung: aus</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>Abmelden (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>Jetzt upgraden</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>Werbetracker-Blockierung ist:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>Ihre Nutzung: unbegrenzt</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>Tracker blockieren:</translation>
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
        <translation>Ihre Nutzung: %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>Sie haben %1 % Ihrer Daten verbraucht</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>Nur eine freundliche Erinnerung: Ihnen stehen &lt;strong&gt;%1&lt;/strong&gt; Daten zur Verfügung. Sobald Ihre geschützten Daten aufgebraucht sind, sind Sie nicht mehr geschützt.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Jetzt auf Unbegrenzt upgraden&lt;/strong&gt; und nie wieder an Limits denken!</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>Sie haben %1 % Ihrer geschützten Daten verbraucht!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>Nur eine freundliche Erinnerung: Ihnen bleiben noch %1 geschützte Daten.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>AUF UNBEGRENZT UPGRADEN</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt upgraden</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>Sie haben Ihr Datenlimit erreicht</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>Jetzt upgraden: geschützte Daten OHNE LIMIT auf all Ihren Geräten!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ihr Brevanto VPN enthält &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>Region wird gewechselt...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>Bitte warten Sie, während wir Sie zu &lt;b&gt;Brevanto Optimiert&lt;/b&gt; wechseln.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto Optimiert&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>Bitte warten Sie, während wir Sie in die Region &lt;b&gt;%1&lt;/b&gt; wechseln.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - Willkommen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Brevanto WLAN-Sicherheit</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>Privat und sicher in öffentlichen WLANs.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>Ein Service von</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>Die Brevanto WLAN-Sicherheit prüft automatisch die Sicherheit von WLAN-Netzwerken und verschlüsselt alle Daten Ihres Geräts, wenn Sie sich mit ungesicherten Netzwerken verbinden.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>Kostenlos. Einmal einrichten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Warnung - WLAN nicht sicher</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Meine Auswahl merken</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Brevanto hat festgestellt, dass Sie mit einem ungesicherten WLAN verbunden sind. Ihr Surfverhalten und Ihre persönlichen Daten können für andere sichtbar sein. 

Aktivieren Sie die WLAN-Sicherheit, um Ihre Daten in ungesicherten Netzwerken automatisch zu verschlüsseln.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>Ungültige E-Mail-Adresse und ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Ein Passwort ist erforderlich.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>Dieses Passwort ist zu kurz</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>Ungültige E-Mail-Adresse. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>E-Mail ungültig, Passwörter stimmen nicht überein. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>E-Mail-Adresse und Passwortlänge ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>Das Passwort muss mindestens vier Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Warnung - WLAN nicht sicher</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Sie sind mit einem ungesicherten WLAN verbunden. Ihr Surfverhalten und Ihre persönlichen Daten können für andere sichtbar sein. 

Aktivieren Sie die WLAN-Sicherheit, um Ihre Daten in ungesicherten Netzwerken automatisch zu verschlüsseln.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Meine Auswahl merken</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Hoppla, da ist etwas schiefgelaufen! Wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Bitte geben Sie ein gültiges Passwort ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Ihre E-Mail-Adresse und/oder Ihr Passwort sind falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Das Gerät existiert nicht. Besuchen Sie die Brevanto-Website, um die Geräteliste Ihres Kontos zu verwalten.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Die eingegebene E-Mail-Adresse ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Melden Sie sich erneut an oder wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Ungültiger Client.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>Die Sitzung ist abgelaufen. Beenden Sie Brevanto und versuchen Sie es erneut oder wenden Sie sich an den Support unter %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Bitte beenden Sie Brevanto und versuchen Sie es erneut oder wenden Sie sich an den Support unter %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Bitte melden Sie sich ab und versuchen Sie es erneut oder wenden Sie sich an den Support unter %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Zugangsdaten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Das Konto ist nicht mehr aktiv. Wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Der Abonnent gehört nicht zum Brevanto-Netzwerk</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Diese E-Mail-Adresse wird bereits von einem anderen Konto verwendet. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Bitte wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Bei der Registrierung ist ein Fehler aufgetreten. Wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Der Einlösecode wurde bereits eingelöst.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Leider wird dieses Brevanto-Konto unter Mac und Windows nicht unterstützt.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>Maximale Anzahl an Geräten erreicht. Entfernen Sie ein Gerät oder upgraden Sie Ihren Tarif unter %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Dieses Gerät kann nicht registriert werden. Kein Tarif unterstützt diesen Gerätetyp.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Versuchen Sie es später erneut oder wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Hoppla, da ist etwas schiefgelaufen. Bitte wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Mit dieser E-Mail-Adresse ist kein Konto verknüpft</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>API-Fehler: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>HTTP-Fehler: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Ein HTTP-Proxy verhindert die Anmeldung. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Bei der Anmeldung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Keine Verbindung zum Internet möglich. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Der Brevanto-Dienst ist nicht erreichbar. Bitte versuchen Sie es gleich noch einmal. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>KONTO WIRD GELADEN...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>Anmeldefehler</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>Abgemeldet</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Hoppla, da ist etwas schiefgelaufen! Wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Bitte geben Sie ein gültiges Passwort ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Ihre E-Mail-Adresse und/oder Ihr Passwort sind falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Das Gerät existiert nicht. Besuchen Sie die Brevanto-Website, um die Geräteliste Ihres Kontos zu verwalten.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Die eingegebene E-Mail-Adresse ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Melden Sie sich erneut an oder wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Ungültiger Client.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>Die Sitzung ist abgelaufen. Beenden Sie Brevanto und versuchen Sie es erneut, oder wenden Sie sich an den Support unter %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Bitte beenden Sie Brevanto und versuchen Sie es erneut oder wenden Sie sich an den Support unter %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Bitte melden Sie sich ab und versuchen Sie es erneut oder wenden Sie sich an den Support unter %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Zugangsdaten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Das Konto ist nicht mehr aktiv. Wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Der Abonnent gehört nicht zum Brevanto-Netzwerk</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Diese E-Mail-Adresse wird bereits von einem anderen Konto verwendet. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Bitte wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Bei der Registrierung ist ein Fehler aufgetreten. Wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Der Einlösecode wurde bereits eingelöst.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Leider wird dieses Brevanto-Konto unter Mac und Windows nicht unterstützt.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>Maximale Anzahl an Geräten erreicht. Entfernen Sie ein Gerät oder upgraden Sie Ihren Tarif unter %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Dieses Gerät kann nicht registriert werden. Kein Tarif unterstützt diesen Gerätetyp.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Versuchen Sie es später erneut oder wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Hoppla, da ist etwas schiefgelaufen. Bitte wenden Sie sich an den Brevanto-Support unter %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Mit dieser E-Mail-Adresse ist kein Konto verknüpft</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>API-Fehler: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>HTTP-Fehler: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Ein HTTP-Proxy verhindert die Anmeldung. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Bei der Anmeldung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Keine Verbindung zum Internet möglich. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Der Brevanto-Dienst ist nicht erreichbar. Bitte versuchen Sie es gleich noch einmal. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>Konto wird erstellt...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>KONTO ERSTELLEN</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>Fehler beim Erstellen des Kontos</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Brevanto-Fehler</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto kann nicht aus einem DMG-Image gestartet werden. Bitte kopieren Sie die Anwendung Brevanto VPN in Ihren Programme-Ordner und starten Sie sie von dort.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto konnte eine erforderliche Systemkomponente nicht installieren. Bitte starten Sie Brevanto neu.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>Brevanto kann nicht starten: Sein Hilfsdienst ist nicht installiert, und das Programm, das ihn installiert, fehlt:

%1

Starten Sie Brevanto in seinem Quellordner mit diesem Befehl, der den Hilfsdienst installiert und Brevanto dann startet:

%2

Oder lassen Sie Brevanto von einem Administrator installieren, der diesen Befehl als root im Quellordner ausführt, und starten Sie dann das installierte Brevanto:

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Torrent-Client erkannt</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>Der Regionswechsel ist deaktiviert.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto konnte eine erforderliche Systemkomponente nicht finden. Bitte starten Sie Brevanto neu.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>Brevanto konnte eine erforderliche Systemkomponente nicht installieren: In dieser Sitzung konnte kein Administrator um Erlaubnis gefragt werden. Ein Administrator kann sie installieren, indem er diesen Befehl als root in einem Terminal ausführt (zum Beispiel mit vorangestelltem sudo):

%1

Starten Sie Brevanto danach erneut.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>Brevanto kann seine Systemkomponente noch nicht nutzen: Ihr Benutzerkonto „%2“ ist kein Mitglied der Gruppe „%1“. Ein Administrator kann es hinzufügen, indem er diesen Befehl als root ausführt (zum Beispiel mit vorangestelltem sudo):

%3

Melden Sie sich danach vom Computer ab und wieder an, und starten Sie Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>Ihr Benutzerkonto „%2“ wurde erst nach Ihrer Anmeldung zur Gruppe „%1“ hinzugefügt, daher kann Brevanto seine Systemkomponente noch nicht nutzen.

Melden Sie sich vom Computer ab und wieder an, und starten Sie Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Eine wichtige Systemkomponente, die Brevanto benötigt, funktioniert nicht mehr. Bitte starten Sie Brevanto neu.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Brevanto VPN aktualisieren</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Möchten Sie Brevanto VPN aktualisieren?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>Die Anwendung wird während der Aktualisierung geschlossen.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Brevanto VPN wird aktualisiert</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>Die Anwendung wird nach Abschluss der Aktualisierung neu gestartet.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Aktualisierungsfehler</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Es konnte kein freier Port gefunden werden.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Die Konfigurationsdatei des Installationsprogramms konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Der Ordner des Installationsprogramms existiert nicht unter %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Das Installationsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Das Installationsprogramm dieser Version wurde seit dem Start dieses Computers bereits ausgeführt und hat sie nicht installiert. Starten Sie den Computer neu, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Ein früherer Versuch, die Dateien der Aktualisierung zu öffnen, ist noch nicht abgeschlossen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Gerade wird eine andere Aktualisierung installiert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Diese Version wurde auf diesem Computer bereits installiert oder versucht und wird daher nicht mehr angeboten.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen. Die Aktualisierung ist nicht von Brevanto signiert. Sie wurde daher nicht installiert und wird nicht mehr angeboten.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>WLAN-Sicherheit</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>Sie haben sich mit einem ungesicherten WLAN verbunden. Melden Sie sich an, um Ihre Verbindung zu schützen.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>Wir haben Ihr ungesichertes WLAN geschützt.</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Verbindung zu Brevanto wird hergestellt...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>Bitte warten Sie, während wir eine sichere Verbindung herstellen. Dies kann bis zu 60 Sekunden dauern.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimiert</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>Nicht sicher</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>Kein Internet erkannt</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>Anscheinend sind Sie derzeit nicht mit dem Internet verbunden.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Hotspot erkannt</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>Anscheinend befinden Sie sich hinter einem WLAN-Hotspot, der eine Anmeldung verlangt.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>Proxyserver erkannt</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>Anscheinend befinden Sie sich hinter einem Proxyserver, der eine Anmeldung verlangt.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Sie sind nicht mit dem Internet verbunden. Sobald es wieder funktioniert, verbinden wir Sie erneut.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Ein WLAN-Hotspot verhindert die Verbindung zum Brevanto-Netzwerk.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>HTTP-Proxy erkannt</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>Ein HTTP-Proxy verhindert die Verbindung zum Brevanto-Netzwerk.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>Es wurden keine Server für eine Verbindung gefunden. Wir kehren zur vorherigen Region zurück.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>Es wurden keine Server für eine Verbindung gefunden. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Keine Server gefunden</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problem mit dem Tunneltreiber</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>Bitte wenden Sie sich an unser Support-Team unter</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>Hoppla.</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Offenbar gibt es ein kleines Problem bei uns. Bitte versuchen Sie es in ein, zwei Minuten erneut.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>Problem mit dem sicheren Tunnel</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>Hoppla, wir konnten keine sichere Verbindung herstellen. Bitte versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Ein anderer Benutzer dieses Computers ist bereits mit Brevanto verbunden.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Eine Brevanto-Komponente reagiert nicht. Sobald sie zurück ist, verbinden wir Sie neu.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Eine Brevanto-Komponente reagiert nicht. Bitte verbinden Sie sich erneut.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>Es konnte kein Programm geöffnet werden, um %1 anzuzeigen.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Bitte öffnen Sie %1 in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>Es konnte kein Programm geöffnet werden, um die Open-Source-Hinweise anzuzeigen. Sie finden sie unter %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>Ihre Protokolle zur Fehlerbehebung wurden unter %1 gespeichert, aber es konnte kein Dateimanager geöffnet werden, um sie anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;Oben in Ihrer Menüleiste sollten Sie jetzt ein Schild-Symbol sehen.&lt;/span&gt; Das Schild-Symbol zeigt Ihren Brevanto-Schutz an.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>Privat surfen mit einem Klick</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>Überallhin</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>Wählen Sie aus Regionen in aller Welt</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>Sicher im öffentlichen WLAN</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>Ihre Daten werden in offenen Netzwerken verschlüsselt</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>Immer geschützt</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>Der Schild zeigt, wann Sie sicher sind</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>Schnell und einfach</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>Melden Sie sich an oder erstellen Sie ein Konto, um loszulegen</translation>
    </message>
</context>
</TS>
