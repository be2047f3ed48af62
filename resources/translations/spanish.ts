<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Autenticarse con Facebook</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>Cargando página:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añada otro dispositivo y le regalaremos 250 MB extra. Envíese un enlace para descargar Brevanto en su otro dispositivo o búsquenos en la tienda de aplicaciones de su dispositivo.&lt;/p&gt;&lt;p&gt;Este es el correo que tenemos registrado:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: privacidad en línea y protección de datos</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN está desconectado. Su conexión ya no está protegida.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Just one sec! We&apos;re encrypting your internet connection.</source>
        <translation>¡Un segundo! Estamos cifrando su conexión a Internet.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN conectado</translation>
    </message>
    <message>
        <source>You&apos;ve connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Se ha conectado a &lt;b&gt;%1&lt;/b&gt;, nuestro servidor VPN seguro.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONECTADO</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>Su IP pública es:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>El bloqueo de rastreadores publicitarios está:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>DE ACUERDO</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Aplicación de torrent aún activa (error)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;La aplicación de torrent &lt;b&gt;%1&lt;/b&gt; sigue abierta.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Ciérrela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Eliminación de rastreadores publicitarios</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Rastreadores publicitarios bloqueados en los últimos 30 días:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>hace 30 días</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>hace 15 días</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>Bloqueo de rastreadores</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que no está conectado a Internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Compruebe su conexión e inténtelo de nuevo.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve used &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha usado el &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; de sus datos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Le recordamos que dispone de &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; de datos al mes. Cuando se agoten sus datos protegidos, dejará de estar protegido. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;¡Pase a Ilimitado ahora!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>MEJORAR AHORA</translation>
    </message>
    <message>
        <source>I&apos;LL WAIT</source>
        <translation>ESPERARÉ</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Su uso en los últimos 30 días</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1.0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Su Pelko VPN incluye &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1,0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; cada mes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>Datos totales </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>Datos usados</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>Datos restantes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Gane más datos protegidos&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;¡Complete tareas para ganar más ancho de banda!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Comparta el cariño</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Comparta Brevanto con sus amigos, familia y compañeros de trabajo y gane &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; extra por cada amigo que se una.&lt;p&gt;Haga clic en un botón de abajo y envíe la invitación a todas las personas que quiera.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Compartir en Facebook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Compartir en Twitter</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Compartir por correo</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Copiar &amp;&amp; pegar el enlace</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you&apos;d like to add.&lt;br/&gt;&lt;br/&gt;We&apos;ll add &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;¿Listo para añadir un segundo dispositivo a su cuenta? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;¡Puede usar su plan Pelko VPN en hasta cinco dispositivos!&lt;br/&gt;&lt;br/&gt;Solo tiene que descargar, instalar e iniciar sesión en Brevanto desde el dispositivo que quiera añadir.&lt;br/&gt;&lt;br/&gt;Añadiremos &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; de datos protegidos a su plan Pelko VPN en cuanto se añada el segundo dispositivo.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Turn Brevanto on every day, five days in a row, and we&apos;ll add &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;It&apos;s that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;¡Manténgase protegido durante cinco días! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Active Brevanto todos los días, cinco días seguidos, y añadiremos &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; a su Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;¡Así de fácil! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Le enviaremos un correo cuando haya ganado esta recompensa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Use Brevanto durante 5 días</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirme su correo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cuando se registró en Brevanto, le enviamos un correo para que confirmara su cuenta.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;En cuanto haga clic en el enlace de ese correo, añadiremos &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; de datos protegidos a su plan Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>Cambiar dirección de correo</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Reenviar correo de confirmación</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Click on the flag above or go to settings and press &apos;Select a region&apos;. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;¡Cambie de región!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Haga clic en la bandera de arriba o vaya a la configuración y pulse «Seleccionar una región». &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Cambie a otra región y gane &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; de datos protegidos adicionales para su plan Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Cambiar de región</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;¡Siga a Brevanto en Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Síganos en Twitter y reciba &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; de datos protegidos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;¡Únase a la conversación sobre la privacidad en línea y conecte con nosotros! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Siempre nos encanta saber de usted.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Seguir a Brevanto en Twitter</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>¡Siga a Brevanto en Twitter!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we&apos;ll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añada otro dispositivo y le regalaremos 250 MB extra. Envíese un enlace para descargar Brevanto en su otro dispositivo o búsquenos en la tienda de aplicaciones de su dispositivo. &lt;/p&gt;&lt;p&gt;Este es el correo que tenemos registrado:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Enviarme los enlaces por correo</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>Enviarme los enlaces por SMS</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>Cambiar dirección de correo</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>Reenviar correo de confirmación</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Enviar SMS</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>Introduzca su número de teléfono y le enviaremos un enlace de descarga al teléfono.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Enter your new email address and we&apos;ll send a link to confirm your account.</source>
        <translation>Introduzca su nueva dirección de correo y le enviaremos un enlace para confirmar su cuenta.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>Cambiar correo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;Su correo se cambiará a
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Nota: es posible que deba volver a iniciar sesión tras cambiar su correo.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>Recompensa genérica</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>Texto de recompensa genérica.</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>¡Cuente a sus amigos por qué &lt;b&gt;usa&lt;/b&gt; o &lt;b&gt;le encanta&lt;/b&gt; Brevanto y reciba 250 MB gratis!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicar en Facebook</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>¿Busca algo más?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Proteja su dispositivo 24/7 con &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;datos protegidos ilimitados&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Impida que los anuncios le rastreen&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; a usted y sus hábitos de navegación.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Proteja su conexión a Internet con&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; cifrado de nivel bancario&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached bandwidth limit!</source>
        <translation>¡Ha alcanzado el límite de datos!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Turn &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Ponga Brevanto en &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; para recuperar su conexión a Internet.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;¡Pase a Marvo VPN (Ilimitado) ahora y olvídese de los límites!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>DESACTIVAR BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto se ha DESACTIVADO.&lt;/p&gt;&lt;p&gt;El mes que viene recibirá otros 250 MB. Puede seguir usando Brevanto si gana más datos o se pasa a Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached your monthly bandwidth limit.</source>
        <translation>Ha alcanzado su límite mensual de datos.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>GANAR DATOS GRATIS</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Su uso</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Parece que está en:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Su conexión es:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Bloqueo de rastreadores:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>¡Bienvenido a Brevanto!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>INICIAR SESIÓN</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Cifrado de nivel bancario</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto usa el mismo cifrado en el que confían los bancos para proteger sus datos y su identidad en línea.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Cambio de región</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>¿Hay sitios web o servicios bloqueados en su país? ¡Navegue por Internet sin restricciones con Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Datos ilimitados</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart&apos;s content. Never worry about data limits again!</source>
        <translation>Pásese a Marvo VPN y navegue todo lo que quiera. ¡Olvídese de los límites de datos!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Inicie sesión en Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Introduzca su correo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidó la contraseña?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Cree una cuenta&lt;/span&gt; gratis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>¡Regístrese GRATIS!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto&apos;s &lt;span style=&quot; text-decoration: underline;&quot;&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al crear una cuenta, acepto las &lt;span style=&quot; text-decoration: underline;&quot;&gt;Condiciones del servicio&lt;/span&gt; de Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¿Ya tiene una cuenta? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Inicie sesión&lt;/span&gt; ahora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Introduzca un correo</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Cree una contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirme la contraseña</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto es posible gracias al software de código abierto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;Todos los derechos reservados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que está detrás de un punto de acceso Wi-Fi que requiere iniciar sesión. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Punto de acceso detectado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Inicie sesión en el punto de acceso Wi-Fi antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Seguridad Wi-Fi activada</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Su VPN se activará automáticamente cada vez que se conecte a una red Wi-Fi no segura.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;¡Bien hecho! Ahora puede navegar seguro en redes Wi-Fi públicas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Inicie sesión en el servidor proxy antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Se requiere iniciar sesión en el proxy</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que está detrás de un servidor proxy que requiere iniciar sesión. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;We&apos;re establishing a secure connection.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;You&apos;ll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Estamos estableciendo una conexión segura.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Navegará de forma segura en menos de 60 segundos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
</context>
</TS>
