<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l'adresse du &amp;lien</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Une mise à jour critique de Brevanto VPN a été téléchargée et doit être installée avant de continuer à utiliser le réseau Brevanto.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Mise à jour requise</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>Préparation de la mise à jour...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>Veuillez patienter pendant que nous préparons la nouvelle mise à jour.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Nouvelle mise à jour disponible !</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Veuillez mettre à jour Brevanto VPN vers la dernière version.</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN est déconnecté. Votre connexion n'est plus protégée.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Un instant ! Nous chiffrons votre connexion Internet.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN connecté</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Vous êtes connecté à &lt;b&gt;%1&lt;/b&gt;, notre serveur VPN sécurisé.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONNECTÉ</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>Votre IP publique est :</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>Le blocage des traqueurs publicitaires est :</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>D'ACCORD</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Application torrent toujours active (erreur)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;L'application torrent &lt;b&gt;%1&lt;/b&gt; est toujours ouverte.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Veuillez la fermer et réessayer.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Blocage des traqueurs</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Traqueurs publicitaires bloqués ces 30 derniers jours :</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>il y a 30 jours</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>il y a 15 jours</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>Blocage des traqueurs publicitaires</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il semble que vous ne soyez pas connecté à Internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Veuillez vérifier votre connexion et réessayer.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez utilisé &lt;span style=" font-weight:600;"&gt;80 %&lt;/span&gt; de vos données&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Pour rappel, vous disposez de &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX Mo&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; de données par mois. Une fois vos données protégées épuisées, vous ne serez plus protégé. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Passez à l'illimité dès maintenant !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>PASSER À L'ILLIMITÉ</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>J'ATTENDRAI</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Votre consommation sur 30 jours</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Votre Pelko VPN comprend &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1,0 Go&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; chaque mois&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>Données totales</translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>Données utilisées</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>Données restantes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Gagnez plus de données protégées&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Réalisez des tâches pour plus de bande passante !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Partagez votre enthousiasme</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Partagez Brevanto avec vos amis, votre famille et vos collègues et gagnez &lt;span style="font-weight:600;"&gt;500 Mo&lt;/span&gt; supplémentaires pour chaque ami qui nous rejoint !&lt;p&gt;Cliquez sur un bouton ci-dessous et envoyez l'invitation à autant de personnes que vous le souhaitez.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Partager sur Facebook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Partager sur Twitter</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Partager par e-mail</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Copier &amp;&amp; coller le lien</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Prêt à ajouter un deuxième appareil à votre compte ? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Vous pouvez utiliser votre forfait Pelko VPN sur cinq appareils maximum !&lt;br/&gt;&lt;br/&gt;Il suffit de télécharger et d'installer Brevanto sur l'appareil à ajouter, puis de vous identifier.&lt;br/&gt;&lt;br/&gt;Nous ajouterons &lt;span style="font-size: 14px; font-weight:600;"&gt;250 Mo&lt;/span&gt; de données protégées à votre forfait Pelko VPN dès que le deuxième appareil sera ajouté.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Restez protégé pendant cinq jours ! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Activez Brevanto chaque jour, cinq jours de suite, et nous ajouterons &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 Mo&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; à votre Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;C'est aussi simple que ça ! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Nous vous enverrons un e-mail dès que vous aurez gagné cette récompense.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Utilisez Brevanto 5 jours</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirmez votre e-mail</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lors de votre inscription à Brevanto, nous vous avons envoyé un e-mail vous demandant de confirmer votre compte.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Dès que vous cliquerez sur le lien de cet e-mail, nous ajouterons &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 Mo&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; de données protégées à votre forfait Pelko VPN !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>Modifier l'adresse e-mail</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Renvoyer l'e-mail de confirmation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Changez de région !&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Cliquez sur le drapeau ci-dessus ou allez dans les paramètres et choisissez « Choisir une région ». &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Passez dans une autre région pour gagner &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 Mo&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; de données protégées supplémentaires sur votre forfait Pelko VPN !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Changer de région</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Suivez Brevanto sur Twitter !&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Suivez-nous sur Twitter et recevez &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 Mo&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; de données protégées. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Participez à la conversation sur la vie privée en ligne et échangez avec nous ! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Nous sommes toujours ravis d'avoir de vos nouvelles.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Suivre Brevanto sur Twitter</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Suivez Brevanto sur Twitter !</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Ajouter un appareil</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajoutez un autre appareil et nous vous offrons 250 Mo supplémentaires. Envoyez-vous simplement un lien pour télécharger Brevanto sur votre autre appareil, ou cherchez-nous dans la boutique d'applications de votre appareil. &lt;/p&gt;&lt;p&gt;Voici l'adresse e-mail que nous avons pour vous :&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>M'envoyer les liens par e-mail</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>M'envoyer les liens par SMS</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>Modifier l'adresse e-mail</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>Renvoyer l'e-mail de confirmation</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Envoyer un SMS</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>Saisissez votre numéro de téléphone ci-dessous et nous vous enverrons un lien de téléchargement.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
        <translation>Saisissez votre nouvelle adresse e-mail et nous vous enverrons un lien pour confirmer votre compte.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>Modifier l'e-mail</translation>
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
&lt;p&gt;Votre adresse e-mail deviendra
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Remarque : il vous sera peut-être demandé de vous identifier à nouveau après la modification.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>Récompense générique</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>Texte de récompense générique.</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>Dites à vos amis pourquoi vous &lt;b&gt;utilisez&lt;/b&gt; ou &lt;b&gt;aimez&lt;/b&gt; Brevanto et recevez 250 Mo gratuits !</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publier sur Facebook</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>Vous en voulez plus ?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protégez votre appareil 24h/24 et 7j/7 avec &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;des données protégées illimitées&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Empêchez les publicités de vous suivre&lt;/span&gt;&lt;span style=" font-size:14px;"&gt;, vous et vos habitudes de navigation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Sécurisez votre connexion Internet avec&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; un chiffrement de niveau bancaire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>Vous avez atteint la limite de données !</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Mettez Brevanto sur &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; pour rétablir votre connexion Internet.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Passez à Marvo VPN (illimité) et ne vous souciez plus jamais des limites !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>DÉSACTIVER BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto a été DÉSACTIVÉ.&lt;/p&gt;&lt;p&gt;Vous recevrez 250 Mo de plus le mois prochain. Vous pouvez continuer à utiliser Brevanto en gagnant plus de données ou en passant à Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>Limite mensuelle de données atteinte.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>GAGNER DES DONNÉES</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Récompenses</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Offre supérieure</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Vous semblez être en :</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Votre connexion est :</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Blocage des traqueurs :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Bienvenue sur Brevanto !</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>S'IDENTIFIER</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Chiffrement de niveau bancaire</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto utilise le même chiffrement que les banques pour protéger vos données et votre identité en ligne.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Changement de région</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>Certains sites ou services sont bloqués dans votre pays ? Avec Brevanto, naviguez sur Internet sans restrictions !</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Données illimitées</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Passez à Marvo VPN et naviguez autant que vous le voulez. Ne vous souciez plus jamais des limites de données !</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>S'identifier sur Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Saisissez votre e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Créez un compte&lt;/span&gt; gratuitement !&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Inscription GRATUITE !</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En créant un compte, j'accepte les &lt;span style=" text-decoration: underline;"&gt;conditions d'utilisation&lt;/span&gt; de Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez un compte ? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Identifiez-vous&lt;/span&gt; !&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Saisissez un e-mail</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Créez un mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmez le mot de passe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto repose sur des logiciels libres&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;Tous droits réservés.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il semble que vous soyez derrière un point d'accès Wi-⁠Fi qui exige une identification. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Point d'accès détecté</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Veuillez vous identifier sur le point d'accès Wi-⁠Fi avant de continuer.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Sécurité Wi-⁠Fi activée</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Votre VPN s'active automatiquement sur tout réseau Wi-⁠Fi non sécurisé.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Bravo ! Vous naviguez désormais en toute sécurité sur les Wi-⁠Fi publics.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Merci</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Veuillez vous identifier sur le serveur proxy avant de continuer.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Identification au proxy requise</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il semble que vous soyez derrière un serveur proxy qui exige une identification. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Nous établissons une connexion sécurisée.&lt;/p&gt;&lt;p align="center"&gt;Vous naviguerez en toute sécurité dans moins de 60 secondes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>Impossible de charger cette page.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>S'authentifier avec Facebook</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>Chargement de la page :</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto : confidentialité et protection des données en ligne</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Impossible d'afficher cette page : une partie de Brevanto VPN est manquante ou endommagée. Veuillez réinstaller Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Impossible d'afficher la carte : une partie de Brevanto VPN est manquante ou endommagée. Veuillez réinstaller Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>BOUTON D'ACTION</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>TITRE EN GRAS</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>CONTENEUR D'IMAGE</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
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
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protégé</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>Texte
TEXTE</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>PLUS D'INFOS</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Protégez-vous pendant vos téléchargements torrent</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Votre trafic torrent est exposé ! Passez à Brevanto Bralin pour rester protégé pendant vos téléchargements torrent.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>IGNORER</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>Brevanto - Tutoriel</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Bienvenue sur Brevanto !</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto se connecte</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto est déconnecté. Cliquez sur le bouclier pour le connecter.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto est connecté</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Connecté à Brevanto VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Déconnexion de Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Non connecté à Brevanto VPN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Connexion à Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>Annulation de la connexion...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Une seconde ! Nous chiffrons votre connexion Internet.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimisé</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>Changement de région</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>Veuillez patienter pendant que nous vous transférons vers %1.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN est déconnecté. Votre connexion n'est plus protégée.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>Veuillez patienter pendant que nous mettons fin à votre connexion sécurisée.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>Déconnexion non confirmée</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>Un composant système requis par Brevanto ne répond pas. Votre VPN est peut-être encore actif.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problème de pilote de tunnel</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>Écrivez-nous à </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation> pour obtenir de l'aide.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Vous n'êtes pas connecté à Internet. Vérifiez votre connexion et nous vous reconnecterons.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Aucun serveur trouvé</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>Aucun serveur disponible pour la connexion. Retour à la région précédente.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Point d'accès détecté</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Un point d'accès Wi-⁠Fi empêche la connexion au réseau Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP détecté</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>Un proxy HTTP empêche la connexion au réseau Brevanto.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oups !</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Un petit souci de notre côté. Veuillez réessayer dans une minute ou deux.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>Changement de région désactivé</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Veuillez fermer votre client Torrent et réessayer.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Nouvelle mise à jour disponible !</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Veuillez mettre à jour Brevanto VPN vers la dernière version.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Un autre utilisateur de cet ordinateur est déjà connecté à Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Un composant de Brevanto ne répond plus. Nous vous reconnecterons dès son retour.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Un composant de Brevanto ne répond pas. Veuillez vous reconnecter pour réessayer.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Brevanto VPN mis à jour : redémarrage</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>La nouvelle version démarre une fois installée.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajoutez un autre appareil et nous vous offrons 250 Mo supplémentaires. Envoyez-vous simplement un lien pour télécharger Brevanto sur votre autre appareil, ou cherchez-nous dans la boutique d'applications de votre appareil.&lt;/p&gt;&lt;p&gt;Voici l'adresse e-mail que nous avons pour vous :&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>E-mail de confirmation envoyé !</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;L'application torrent &lt;b&gt;%1&lt;/b&gt; est toujours ouverte.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>M'envoyer les liens par e-mail</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Copier &amp;&amp; coller le lien</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Renvoyer l'e-mail de confirmation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Votre adresse e-mail deviendra&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Remarque : vous devrez peut-être vous identifier à nouveau après la modification.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>J'ai repris le contrôle de ma vie privée en ligne avec @%1. Chiffrez gratuitement votre connexion Internet, avec des données en prime.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Découvrez Brevanto !</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 Protégé - Connecté à %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 Connexion en cours</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 Connexion à %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 Déconnexion en cours</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 Aucune connexion Internet disponible</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 Non protégé - cliquez sur l'icône pour vous connecter</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Mode Torrent optimisé activé</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto a détecté une activité torrent et est passé en mode Torrent optimisé pour vous protéger.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>IGNORER</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>PLUS D'INFOS</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto est déconnecté</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Le trafic torrent n'est pas pris en charge par cette offre. Contactez-nous pour passer à Brevanto Quenta VPN et rester protégé pendant vos téléchargements torrent.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Protégez-vous pendant vos téléchargements torrent</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Votre trafic torrent est exposé ! Contactez-nous pour passer à Brevanto Quenta VPN et rester protégé pendant vos téléchargements torrent.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;Tous droits réservés.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - À propos</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto existe grâce aux logiciels libres.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>Choisir une région</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimisé</translation>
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
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>Votre utilisation : chargement...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Sécurité Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Activer la protection</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Désactiver les avertissements</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contacter l'assistance</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>Afficher les journaux de dépannage</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>&amp;Quitter %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Protection Brevanto : désactivée</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>Annuler la connexion</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Protection Brevanto : activée</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>Annuler la déconnexion</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Aucune connexion Internet</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>En attente d'identification sur le point d'accès Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>En attente d'authentification du proxy</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>Compression des données : activée</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>Compression des données : désactivée</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>Blocage des traqueurs publicitaires : activé</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>Blocage des traqueurs publicitaires : désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sécurisé</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>Fermer la session (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>Passer à la version supérieure</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>Le blocage des traqueurs publicitaires est :</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>Votre utilisation : illimitée</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>Bloquer les traqueurs :</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Your usage: %1 of %2 (%3%)</source>
        <translation>Votre utilisation : %1 sur %2 (%3 %)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>Vous avez utilisé %1 % de vos données</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>Petit rappel : vous disposez de &lt;strong&gt;%1&lt;/strong&gt; de données. Une fois vos données protégées épuisées, vous ne serez plus protégé.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Passez à l'illimité dès maintenant&lt;/strong&gt; et oubliez les limites !</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>Vous avez utilisé %1 % de vos données protégées !</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>Petit rappel : il vous reste %1 de données protégées.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>PASSER À L'ILLIMITÉ</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Offre supérieure</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>Vous avez atteint votre limite de données</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>Passez à la version supérieure pour des données protégées ILLIMITÉES sur tous vos appareils !</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Votre Brevanto VPN comprend &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>Changement de région...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>Veuillez patienter pendant que nous vous basculons vers &lt;b&gt;Brevanto Optimisé&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto Optimisé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>Veuillez patienter pendant que nous vous basculons vers la région &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - Bienvenue</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>S'identifier</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Créer un compte</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Sécurité Wi-⁠Fi Brevanto</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>Vie privée et sécurité sur les Wi-⁠Fi publics.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>Propulsé par</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>La sécurité Wi-⁠Fi Brevanto vérifie automatiquement la sécurité des réseaux Wi-⁠Fi et chiffre toutes les données entrantes et sortantes de votre appareil lorsque vous vous connectez à des réseaux non sécurisés.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>Gratuit. Configuration unique</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Avertissement - Wi-⁠Fi non sécurisé</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Mémoriser mon choix</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Brevanto a détecté que vous êtes connecté à un réseau Wi-⁠Fi non sécurisé. Votre navigation et vos informations personnelles peuvent être visibles par d'autres. 

Activez la sécurité Wi-⁠Fi pour chiffrer automatiquement vos données sur les réseaux non sécurisés.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Veuillez saisir une adresse e-mail.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>E-mail et mot de passe non valides. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Le mot de passe est obligatoire.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>Ce mot de passe est trop court</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>E-mail non valide. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>E-mail non valide et mots de passe différents. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>E-mail et longueur du mot de passe non valides. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>Le mot de passe doit comporter au moins quatre caractères.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Avertissement - Wi-⁠Fi non sécurisé</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Vous êtes connecté à un réseau Wi-⁠Fi non sécurisé. Votre navigation et vos informations personnelles peuvent être visibles par d'autres. 

Activez la sécurité Wi-⁠Fi pour chiffrer automatiquement vos données sur les réseaux non sécurisés.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Mémoriser mon choix</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Oups, un problème est survenu ! Contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Veuillez saisir une adresse e-mail valide et réessayer.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Veuillez saisir un mot de passe valide et réessayer.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Votre e-mail et/ou votre mot de passe sont incorrects. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>L'appareil n'existe pas. Rendez-vous sur le site Brevanto pour gérer la liste des appareils de votre compte.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>L'e-mail saisi n'est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Essayez de vous identifier à nouveau ou contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Client non valide.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>La session a expiré. Quittez Brevanto et réessayez ou contactez l'assistance à %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Veuillez quitter Brevanto et réessayer ou contacter l'assistance à %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Veuillez fermer la session et réessayer ou contacter l'assistance à %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Veuillez vérifier vos identifiants et réessayer.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Le compte n'est plus actif. Contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>L'abonné ne fait pas partie du réseau Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Cet e-mail est déjà utilisé par un autre compte. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Veuillez contacter l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Une erreur s'est produite lors de l'inscription. Contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Le code d'échange a déjà été utilisé.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Désolé ! Ce compte Brevanto n'est pas pris en charge sur Mac et Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>Nombre maximal d'appareils atteint. Supprimez un appareil ou passez à un forfait supérieur sur %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Cet appareil ne peut pas être enregistré. Aucun forfait ne prend en charge ce type d'appareil.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Réessayez plus tard ou contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Oups, un problème est survenu. Veuillez contacter l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Aucun compte n'est associé à cet e-mail</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Erreur d'API : (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Erreur HTTP : (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Un proxy HTTP empêche l'identification. Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Une erreur s'est produite lors de l'identification.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Impossible de se connecter à Internet. Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Impossible de joindre le service Brevanto. Veuillez réessayer dans un instant. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>CHARGEMENT DE VOTRE COMPTE...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>S'IDENTIFIER</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>Erreur d'identification</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>Session fermée</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Oups, un problème est survenu ! Contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Veuillez saisir une adresse e-mail valide et réessayer.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Veuillez saisir un mot de passe valide et réessayer.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Votre e-mail et/ou votre mot de passe sont incorrects. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>L'appareil n'existe pas. Rendez-vous sur le site Brevanto pour gérer la liste des appareils de votre compte.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>L'e-mail saisi n'est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Essayez de vous identifier à nouveau ou contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Client non valide.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>La session a expiré. Quittez Brevanto et réessayez, ou contactez l'assistance à %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Veuillez quitter Brevanto et réessayer ou contacter l'assistance à %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Veuillez fermer la session et réessayer ou contacter l'assistance à %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Veuillez vérifier vos identifiants et réessayer.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Le compte n'est plus actif. Contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>L'abonné ne fait pas partie du réseau Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Cet e-mail est déjà utilisé par un autre compte. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Veuillez contacter l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Une erreur s'est produite lors de l'inscription. Contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Le code d'échange a déjà été utilisé.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Désolé ! Ce compte Brevanto n'est pas pris en charge sur Mac et Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>Nombre maximal d'appareils atteint. Supprimez un appareil ou passez à un forfait supérieur sur %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Cet appareil ne peut pas être enregistré. Aucun forfait ne prend en charge ce type d'appareil.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Réessayez plus tard ou contactez l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Oups, un problème est survenu. Veuillez contacter l'assistance Brevanto à %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Aucun compte n'est associé à cet e-mail</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Erreur d'API : (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Erreur HTTP : (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Un proxy HTTP empêche l'identification. Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Une erreur s'est produite lors de l'identification.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Impossible de se connecter à Internet. Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Impossible de joindre le service Brevanto. Veuillez réessayer dans un instant. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>Création du compte...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRÉER UN COMPTE</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>Erreur de création du compte</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Erreur Brevanto</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto ne peut pas être lancé depuis une image DMG. Veuillez copier l'application Brevanto VPN dans votre dossier Applications et la lancer depuis ce dossier.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto n'a pas pu installer un composant système nécessaire. Veuillez redémarrer Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>Brevanto ne peut pas démarrer : son service d'assistance n'est pas installé, et le programme qui l'installe est introuvable :

%1

Dans le dossier source de Brevanto, lancez-le avec cette commande, qui installe le service d'assistance puis démarre Brevanto :

%2

Ou demandez à un administrateur d'installer Brevanto en exécutant cette commande en tant que root dans le dossier source, puis lancez le Brevanto installé :

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Client torrent détecté</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>Le changement de région est désactivé.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto n'a pas trouvé un composant système requis. Veuillez redémarrer Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>Brevanto n'a pas pu installer un composant système nécessaire : aucun administrateur n'a pu être sollicité dans cette session. Un administrateur peut l'installer en exécutant cette commande en tant que root dans un terminal (par exemple précédée de sudo) :

%1

Relancez ensuite Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>Brevanto ne peut pas encore utiliser son composant système : votre compte utilisateur « %2 » n'est pas membre du groupe « %1 ». Un administrateur peut l'y ajouter en exécutant cette commande en tant que root (par exemple précédée de sudo) :

%3

Fermez ensuite votre session sur l'ordinateur, identifiez-vous à nouveau et lancez Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>Votre compte utilisateur « %2 » a été ajouté au groupe « %1 » après l'ouverture de votre session : Brevanto ne peut donc pas encore utiliser son composant système.

Fermez votre session sur l'ordinateur, identifiez-vous à nouveau et lancez Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Un composant système important requis par Brevanto a cessé de fonctionner. Veuillez redémarrer Brevanto.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>S'IDENTIFIER</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Mettre à jour Brevanto VPN</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Voulez-vous mettre à jour Brevanto VPN ?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>L'application sera fermée pendant la mise à jour.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Mise à jour de Brevanto VPN</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>L'application redémarrera une fois la mise à jour terminée.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>La mise à jour a échoué. Impossible de trouver un port libre.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>La mise à jour a échoué. Impossible d'enregistrer le fichier de configuration du programme d'installation.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>La mise à jour a échoué. Le dossier du programme d'installation n'existe pas à l'emplacement %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>La mise à jour a échoué. Impossible de démarrer le programme d'installation.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>La mise à jour a échoué. Le programme d'installation de cette version a déjà été exécuté depuis le démarrage de cet ordinateur sans l'installer. Redémarrez l'ordinateur pour réessayer.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>La mise à jour a échoué. Une tentative précédente d'ouvrir les fichiers de la mise à jour n'est pas encore terminée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>La mise à jour a échoué. Une autre mise à jour est en cours d'installation. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>La mise à jour a échoué. Cette version a déjà été installée ou essayée sur cet ordinateur ; elle ne sera donc plus proposée.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>La mise à jour a échoué. La mise à jour n'est pas signée par Brevanto ; elle n'a donc pas été installée et ne sera plus proposée.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Sécurité Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>Vous êtes connecté à un réseau Wi-⁠Fi non sécurisé. Identifiez-vous pour sécuriser votre connexion.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>Nous avons sécurisé votre réseau Wi-⁠Fi non sécurisé.</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>Sécurisé</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Connexion à Brevanto...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>Veuillez patienter pendant que nous établissons une connexion sécurisée. Cela peut prendre jusqu'à 60 secondes.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimisé</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>Non sécurisé</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>Aucune connexion Internet détectée</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>Il semble que vous ne soyez pas connecté à Internet pour le moment.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Point d'accès détecté</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>Il semble que vous soyez derrière un point d'accès Wi-⁠Fi qui exige une identification.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>Serveur proxy détecté</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>Il semble que vous soyez derrière un serveur proxy qui exige une identification.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Vous n'êtes pas connecté à Internet. Vérifiez votre connexion et nous vous reconnecterons.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Un point d'accès Wi-⁠Fi empêche la connexion au réseau Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP détecté</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>Un proxy HTTP empêche la connexion au réseau Brevanto.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>Aucun serveur disponible pour la connexion. Retour à la région précédente.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>Aucun serveur disponible pour la connexion. Veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Aucun serveur trouvé</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problème de pilote de tunnel</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>Veuillez contacter notre équipe d'assistance à l'adresse</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>pour obtenir de l'aide.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>Oups.</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Un petit problème semble être survenu de notre côté. Veuillez réessayer dans une minute ou deux.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>Problème de tunnel sécurisé</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>Oups, nous n'avons pas pu établir de connexion sécurisée. Veuillez réessayer !</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Veuillez vérifier votre connexion Internet et réessayer.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Un autre utilisateur de cet ordinateur est déjà connecté à Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Un composant de Brevanto ne répond plus. Nous vous reconnecterons dès son retour.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Un composant de Brevanto ne répond pas. Veuillez vous reconnecter pour réessayer.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>Aucun programme n'a pu être ouvert pour afficher %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>Aucun navigateur web n'a pu être ouvert. Veuillez ouvrir %1 dans votre navigateur.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>Aucun programme n'a pu être ouvert pour afficher les mentions des logiciels libres. Vous les trouverez dans %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>Vos journaux de dépannage ont été enregistrés dans %1, mais aucun gestionnaire de fichiers n'a pu être ouvert pour les afficher.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;Vous devriez maintenant voir une icône de bouclier dans votre barre de menus.&lt;/span&gt; Ce bouclier indique l'état de votre protection Brevanto.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>Naviguez en privé en un clic</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>Partout dans le monde</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>Choisissez parmi des régions du monde entier</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>En sécurité sur les Wi-⁠Fi publics</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>Vos données sont chiffrées sur les réseaux ouverts</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>Toujours protégé</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>Le bouclier indique quand vous êtes en sécurité</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>Rapide et simple</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>Identifiez-vous ou créez un compte pour commencer</translation>
    </message>
</context>
</TS>
