<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar la ubicación del en&amp;lace</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Se ha descargado una actualización crítica de Brevanto VPN que debe instalarse antes de seguir usando la red Brevanto.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Actualización obligatoria</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>Preparando la actualización...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>Espera mientras preparamos la nueva actualización.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>¡Nueva actualización disponible!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Actualiza a la última versión de Brevanto VPN.</translation>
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
        <translation>Brevanto VPN está desconectado. Tu conexión ya no está protegida.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>¡Un segundo! Estamos cifrando tu conexión a internet.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN conectado</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Te has conectado a &lt;b&gt;%1&lt;/b&gt;, nuestro servidor VPN seguro.</translation>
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
        <translation>Tu IP pública es:</translation>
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
        <translation>Ciérrala e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Eliminar rastreadores publicitarios</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Rastreadores bloqueados en los últimos 30 días:</translation>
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
        <translation>Sin conexión a internet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que no estás conectado a internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Comprueba tu conexión e inténtalo de nuevo.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Has usado el &lt;span style=" font-weight:600;"&gt;80 %&lt;/span&gt; de tus datos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Te recordamos que dispones de &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; de datos al mes. Cuando se agoten tus datos protegidos, dejarás de estar protegido. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;¡Pásate a Ilimitado ahora!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>PASAR A ILIMITADO</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>ESPERARÉ</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Tu uso en los últimos 30 días</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Tu Pelko VPN incluye &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1,0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; cada mes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Gana más datos protegidos&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;¡Completa tareas para ganar más ancho de banda!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Invita a tus amigos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Comparte Brevanto con tus amigos, familia y compañeros de trabajo y gana &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; extra por cada amigo que se una.&lt;p&gt;Haz clic en un botón de abajo y envía la invitación a todas las personas que quieras.&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;¿Listo para añadir un segundo dispositivo a tu cuenta? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;¡Puedes usar tu plan Pelko VPN en hasta cinco dispositivos!&lt;br/&gt;&lt;br/&gt;Solo tienes que descargar, instalar e iniciar sesión en Brevanto desde el dispositivo que quieras añadir.&lt;br/&gt;&lt;br/&gt;Añadiremos &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; de datos protegidos a tu plan Pelko VPN en cuanto se añada el segundo dispositivo.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;¡Mantente protegido durante cinco días! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Activa Brevanto todos los días, cinco días seguidos, y añadiremos &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; a tu Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;¡Así de fácil! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Te enviaremos un correo cuando hayas ganado esta recompensa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Usa Brevanto durante 5 días</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirma tu correo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cuando te registraste en Brevanto, te enviamos un correo para que confirmaras tu cuenta.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;En cuanto hagas clic en el enlace de ese correo, añadiremos &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; de datos protegidos a tu plan Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;¡Cambia de región!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Haz clic en la bandera de arriba o ve a la configuración y pulsa «Selecciona una región». &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Cambia a otra región y gana &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; de datos protegidos adicionales para tu plan Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Cambiar de región</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;¡Sigue a Brevanto en Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Síguenos en Twitter y recibe &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; de datos protegidos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;¡Únete a la conversación sobre la privacidad en línea y conecta con nosotros! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Siempre nos encanta saber de ti.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Seguir a Brevanto en Twitter</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>¡Sigue a Brevanto en Twitter!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añade otro dispositivo y te regalaremos 250 MB extra. Envíate un enlace para descargar Brevanto en tu otro dispositivo o búscanos en la tienda de aplicaciones de tu dispositivo. &lt;/p&gt;&lt;p&gt;Este es el correo que tenemos registrado:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Introduce tu número de teléfono y te enviaremos un enlace de descarga al teléfono.</translation>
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
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
        <translation>Introduce tu nueva dirección de correo y te enviaremos un enlace para confirmar tu cuenta.</translation>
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
&lt;p&gt;Tu correo se cambiará a
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Nota: es posible que tengas que volver a iniciar sesión tras cambiar tu correo.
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
        <translation>¡Cuenta a tus amigos por qué &lt;b&gt;usas&lt;/b&gt; o &lt;b&gt;te encanta&lt;/b&gt; Brevanto y recibe 250 MB gratis!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicar en Facebook</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>¿Buscas algo más?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protege tu dispositivo 24/7 con &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;datos protegidos ilimitados&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Impide que los anuncios te rastreen&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; a ti y tus hábitos de navegación.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protege tu conexión a internet con&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; cifrado de nivel bancario&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>¡Has alcanzado el límite de datos!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Pon Brevanto en &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; para recuperar tu conexión a internet.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;¡Pásate a Marvo VPN (Ilimitado) ahora y olvídate de los límites!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>DESACTIVAR BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto se ha DESACTIVADO.&lt;/p&gt;&lt;p&gt;El mes que viene recibirás otros 250 MB. Puedes seguir usando Brevanto si ganas más datos o te pasas a Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>Has alcanzado tu límite mensual de datos.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>GANAR DATOS GRATIS</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Tu uso</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Plan superior</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Parece que estás en:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Tu conexión es:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Bloqueo de rastreo:</translation>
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
        <translation>Brevanto usa el mismo cifrado en el que confían los bancos para proteger tus datos y tu identidad en línea.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Cambio de región</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>¿Hay sitios web o servicios bloqueados en tu país? ¡Navega por internet sin restricciones con Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Datos ilimitados</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Pásate a Marvo VPN y navega todo lo que quieras. ¡Olvídate de los límites de datos!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Inicia sesión en Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Introduce tu correo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidaste tu contraseña?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Crea una cuenta&lt;/span&gt; gratis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>¡Regístrate GRATIS!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al crear una cuenta, acepto las &lt;span style=" text-decoration: underline;"&gt;Condiciones del servicio&lt;/span&gt; de Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¿Ya tienes una cuenta? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Inicia sesión&lt;/span&gt; ahora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Introduce un correo</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Crea una contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirma la contraseña</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto es posible gracias al software de código abierto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que estás detrás de un punto de acceso Wi-⁠Fi que requiere iniciar sesión. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Punto de acceso detectado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Inicia sesión en el punto de acceso Wi-⁠Fi antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Seguridad Wi-⁠Fi activada</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tu VPN se activará automáticamente cada vez que te conectes a una red Wi-⁠Fi no segura.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;¡Bien hecho! Ahora puedes navegar seguro en redes Wi‑Fi públicas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Inicia sesión en el servidor proxy antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Se requiere iniciar sesión en el proxy</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que estás detrás de un servidor proxy que requiere iniciar sesión. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Estamos estableciendo una conexión segura.&lt;/p&gt;&lt;p align="center"&gt;Navegarás de forma segura en menos de 60 segundos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>No se pudo cargar esta página.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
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
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: privacidad en línea y protección de datos</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>No se puede mostrar esta página: falta una parte de Brevanto VPN o está dañada. Vuelve a instalar Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>No se puede mostrar el mapa: falta una parte de Brevanto VPN o está dañada. Vuelve a instalar Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>BOTÓN DE ACCIÓN</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>TÍTULO EN NEGRITA</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>ÁREA DE IMAGEN</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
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
        <translation>Botón</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>Texto
TEXTO</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>MÁS INFO</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Protégete mientras usas torrents</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>¡Tu tráfico de torrent está expuesto! Pásate a Brevanto Bralin para estar seguro mientras usas torrents.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>DESCARTAR</translation>
    </message>
</context>
<context>
    <name>TutorialDialog</name>
    <message>
        <source>Brevanto - Tutorial</source>
        <translation>Brevanto - Tutorial</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>¡Bienvenido a Brevanto!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto se está conectando</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto está desconectado. Haz clic en el escudo para conectarte.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto está conectado</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Conectado a Brevanto VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Desconectando de Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>No conectado a Brevanto VPN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Conectando a Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>Cancelando la conexión...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>¡Un segundo! Estamos cifrando tu conexión a internet.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimizado</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>Cambiando de región</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>Espera mientras te cambiamos a %1.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN está desconectado. Tu conexión ahora no está protegida.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>Espera mientras cerramos tu conexión segura.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>Desconexión no confirmada</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>Un componente del sistema no responde. Es posible que tu VPN siga activa.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problema con el controlador de túnel</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>Contacta con nuestro equipo de soporte en: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation> para obtener ayuda.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sin conexión a internet</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>No estás conectado a internet. Comprueba que funciona y te volveremos a conectar.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>No se encontraron servidores</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>No se encontraron servidores a los que conectarse. Volviendo a la región anterior.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Punto de acceso detectado</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Un punto de acceso Wi-⁠Fi impide la conexión a la red de Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP detectado</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>Un proxy HTTP impide la conexión a la red de Brevanto.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Parece un pequeño problema por nuestra parte. Inténtalo de nuevo en uno o dos minutos.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>Cambio de región desactivado</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Cierra tu cliente de Torrent e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>¡Nueva actualización disponible!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Actualiza a la última versión de Brevanto VPN.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Otro usuario de este equipo ya está conectado a Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Un componente de Brevanto dejó de responder. Te reconectaremos en cuanto esté de vuelta.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Un componente de Brevanto no responde. Vuelve a conectarte para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Brevanto VPN se actualizó: reiniciando</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>La nueva versión se iniciará en cuanto esté instalada.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añade otro dispositivo y te regalaremos 250 MB extra. Envíate un enlace para descargar Brevanto en tu otro dispositivo o búscanos en la tienda de aplicaciones de tu dispositivo.&lt;/p&gt;&lt;p&gt;Este es el correo que tenemos registrado:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>¡Correo de confirmación enviado!</translation>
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
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;La aplicación de torrent &lt;b&gt;%1&lt;/b&gt; sigue abierta.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Enviarme los enlaces por correo</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Copiar &amp;&amp; pegar el enlace</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Reenviar correo de confirmación</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Tu correo se cambiará a&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Nota: es posible que tengas que volver a iniciar sesión después de actualizar tu correo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>Recuperé mi privacidad en internet con @%1. Cifra tu conexión a internet gratis con datos de regalo.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>¡Echa un vistazo a Brevanto!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 Protegido - Conectado a %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 Conectando</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 Conectando a %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 Desconectando</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 No hay conexión a internet disponible</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 No protegido - haz clic en el icono para conectarte</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Torrent Optimizado activado</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto ha detectado actividad de torrent y ha cambiado a Torrent Optimizado para protegerte.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>DESCARTAR</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>MÁS INFO</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto está desconectado</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>El tráfico de torrent no es compatible con este plan. Contáctanos para pasarte a Brevanto Quenta VPN y seguir protegido mientras usas torrents.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Protégete mientras usas torrents</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>¡Tu tráfico de torrent está expuesto! Contáctanos para pasarte a Brevanto Quenta VPN y seguir protegido mientras usas torrents.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - Acerca de</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto es posible gracias al software de código abierto.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>Selecciona una región</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimizado</translation>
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
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>Tu uso: cargando...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Seguridad Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Activar protección</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Desactivar advertencias</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Abrir al iniciar</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>Mostrar registros de diagnóstico</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>&amp;Salir de %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Protección Brevanto: desactivada</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>Cancelar conexión</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Protección Brevanto: activada</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>Cancelar desconexión</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sin conexión a internet</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Esperando el inicio de sesión en el punto de acceso Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>Esperando la autenticación del proxy</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>Compresión de datos: activada</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>Compresión de datos: desactivada</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>Bloqueo de rastreadores publicitarios: activado</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>Bloqueo de rastreadores publicitarios: desactivado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>Cerrar sesión (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>Pasar a un plan superior</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>El bloqueo de rastreadores publicitarios está:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>Tu uso: ilimitado</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>Bloquear rastreo:</translation>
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
        <translation>Tu uso: %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>Has usado el %1 % de tus datos</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>Solo un recordatorio: tienes &lt;strong&gt;%1&lt;/strong&gt; de datos disponibles. Cuando se agoten tus datos protegidos, dejarás de estar protegido.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Pásate a Ilimitado ahora&lt;/strong&gt; y olvídate de los límites.</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>¡Has usado el %1 % de tus datos protegidos!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>Solo un recordatorio: te quedan %1 de datos protegidos.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>PASAR A ILIMITADO</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Plan superior</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>Has alcanzado tu límite de datos</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>¡Pásate a un plan superior y ten datos protegidos ILIMITADOS en todos tus dispositivos!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Tu Brevanto VPN incluye &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>Cambiando de región...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>Espera mientras te cambiamos a &lt;b&gt;Brevanto Optimizado&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto Optimizado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>Espera mientras te cambiamos a la región &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - Bienvenida</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Crear cuenta</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Seguridad Wi-⁠Fi de Brevanto</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>Privacidad y seguridad en redes Wi-⁠Fi públicas.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>Impulsado por</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>La Seguridad Wi-⁠Fi de Brevanto comprueba automáticamente la seguridad de las redes Wi-⁠Fi y cifra todos los datos que entran y salen de tu dispositivo cuando te conectas a redes no seguras.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>Gratis. Configuración única</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Advertencia - Wi-⁠Fi no seguro</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Recordar mi selección</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Brevanto ha detectado que te has conectado a una red Wi-⁠Fi no segura. Tu navegación por internet y tu información personal podrían ser visibles para otros. 

Activa la Seguridad Wi-⁠Fi para cifrar automáticamente tus datos en redes no seguras.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Introduce una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>Correo electrónico y contraseña no válidos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La contraseña es obligatoria.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>Esta contraseña es demasiado corta</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>Correo electrónico no válido. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Introduce un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>Correo electrónico no válido y las contraseñas no coinciden. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>Correo electrónico y longitud de contraseña no válidos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>La contraseña debe tener al menos cuatro caracteres.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Contraseña no válida. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>Las contraseñas no coinciden. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Advertencia - Wi-⁠Fi no seguro</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Te has conectado a una red Wi-⁠Fi no segura. Tu navegación por internet y tu información personal podrían ser visibles para otros. 

Activa la Seguridad Wi-⁠Fi para cifrar automáticamente tus datos en redes no seguras.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Recordar mi selección</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>¡Vaya, algo salió mal! Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Introduce una dirección de correo electrónico válida e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Introduce una contraseña válida e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Tu correo electrónico y/o contraseña son incorrectos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>El dispositivo no existe. Visita el sitio web de Brevanto para gestionar la lista de dispositivos de tu cuenta.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>El correo electrónico introducido no es válido. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Intenta iniciar sesión de nuevo o contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Cliente no válido.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>La sesión ha caducado. Cierra Brevanto e inténtalo de nuevo o contacta con soporte en %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Cierra Brevanto e inténtalo de nuevo o contacta con soporte en %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Cierra sesión e inténtalo de nuevo o contacta con soporte en %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Comprueba tus credenciales e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>La cuenta ya no está activa. Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>El suscriptor no pertenece a la red de Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Este correo electrónico ya lo usa otra cuenta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Se produjo un error durante el registro. Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>El código de canje ya se ha utilizado.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>¡Lo sentimos! Esta cuenta de Brevanto no es compatible con Mac y Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>Se alcanzó el número máximo de dispositivos. Elimina un dispositivo o pásate a un plan superior en %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Este dispositivo no se puede registrar. Ningún plan admite este tipo de dispositivo.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Inténtalo de nuevo más tarde o contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Vaya, algo salió mal. Por favor, contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>No hay ninguna cuenta asociada a este correo electrónico</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Error de API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Error HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Un proxy HTTP impide iniciar sesión. Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Se produjo un error al iniciar sesión.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>No se pudo conectar a internet. Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>No se pudo acceder al servicio de Brevanto. Vuelve a intentarlo en un momento. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>CARGANDO TU CUENTA...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>INICIAR SESIÓN</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>Sesión cerrada</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>¡Vaya, algo salió mal! Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Introduce una dirección de correo electrónico válida e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Introduce una contraseña válida e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Tu correo electrónico y/o contraseña son incorrectos. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>El dispositivo no existe. Visita el sitio web de Brevanto para gestionar la lista de dispositivos de tu cuenta.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>El correo electrónico introducido no es válido. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Intenta iniciar sesión de nuevo o contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Cliente no válido.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>La sesión ha caducado. Cierra Brevanto y vuelve a intentarlo o contacta con soporte en %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Cierra Brevanto e inténtalo de nuevo o contacta con soporte en %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Cierra sesión e inténtalo de nuevo o contacta con soporte en %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Comprueba tus credenciales e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>La cuenta ya no está activa. Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>El suscriptor no pertenece a la red de Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Este correo electrónico ya lo usa otra cuenta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Se produjo un error durante el registro. Contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>El código de canje ya se ha utilizado.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>¡Lo sentimos! Esta cuenta de Brevanto no es compatible con Mac y Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>Se alcanzó el número máximo de dispositivos. Elimina un dispositivo o pásate a un plan superior en %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Este dispositivo no se puede registrar. Ningún plan admite este tipo de dispositivo.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Inténtalo de nuevo más tarde o contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Vaya, algo salió mal. Por favor, contacta con el soporte de Brevanto en %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>No hay ninguna cuenta asociada a este correo electrónico</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Error de API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Error HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Un proxy HTTP impide iniciar sesión. Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Se produjo un error al iniciar sesión.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>No se pudo conectar a internet. Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>No se pudo acceder al servicio de Brevanto. Vuelve a intentarlo en un momento. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>Creando cuenta...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CREAR CUENTA</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>Error al crear la cuenta</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Error de Brevanto</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto no se puede ejecutar desde una imagen DMG. Copia la aplicación Brevanto VPN en tu carpeta Aplicaciones e iníciala desde allí.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto no pudo instalar un componente necesario del sistema. Reinicia Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>Brevanto no puede iniciarse: el servicio auxiliar que necesita no está instalado y falta el programa que lo instala:

%1

En la carpeta del código fuente de Brevanto, inícialo con este comando, que instala el servicio auxiliar y después inicia Brevanto:

%2

O pide a un administrador que instale Brevanto ejecutando este comando como root en la carpeta del código fuente, y después inicia el Brevanto instalado:

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Cliente de torrent detectado</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>El cambio de región está desactivado.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto no pudo encontrar un componente del sistema necesario. Reinicia Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>Brevanto no pudo instalar un componente necesario del sistema: en esta sesión no se pudo pedir permiso a ningún administrador. Un administrador puede instalarlo ejecutando este comando como root en la terminal (por ejemplo, con sudo delante):

%1

Después, vuelve a abrir Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>Brevanto aún no puede usar el componente del sistema que necesita: tu cuenta de usuario «%2» no pertenece al grupo «%1». Un administrador puede añadirla ejecutando este comando como root (por ejemplo, con sudo delante):

%3

Después, cierra la sesión del equipo, vuelve a iniciarla y abre Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>Tu cuenta de usuario «%2» se añadió al grupo «%1» después de que iniciaras la sesión, así que Brevanto aún no puede usar el componente del sistema que necesita.

Cierra la sesión del equipo, vuelve a iniciarla y abre Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Un componente importante del sistema que Brevanto necesita dejó de funcionar. Reinicia Brevanto.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>INICIAR SESIÓN</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Actualizar Brevanto VPN</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>¿Quieres actualizar Brevanto VPN?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>La aplicación se cerrará durante el proceso de actualización.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Actualizando Brevanto VPN</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>La aplicación se reiniciará cuando termine la actualización.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>La actualización ha fallado. No se pudo obtener un puerto libre.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>La actualización ha fallado. No se pudo guardar el archivo de configuración del instalador.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>La actualización ha fallado. La carpeta del instalador no existe en %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>La actualización ha fallado. No se pudo iniciar el proceso del instalador.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>La actualización ha fallado. El instalador de esta versión ya se ejecutó desde que se encendió este equipo y no la instaló. Reinicia el equipo para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>La actualización ha fallado. Un intento anterior de abrir los archivos de la actualización aún no ha terminado. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>La actualización ha fallado. Se está instalando otra actualización. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>La actualización ha fallado. Esta versión ya se instaló o se intentó instalar en este equipo, por lo que no se volverá a ofrecer.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>La actualización ha fallado. La actualización no está firmada por Brevanto, por lo que no se instaló y no se volverá a ofrecer.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Seguridad Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>Te has conectado a una red Wi-⁠Fi no segura. Inicia sesión para proteger tu conexión.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>Hemos protegido tu red Wi-⁠Fi no segura.</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Contactando con Brevanto...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>Espera mientras establecemos una conexión segura. Esto puede tardar hasta 60 segundos.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Optimizado</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>No seguro</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>No se detecta internet</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>Parece que no estás conectado a internet en este momento.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Punto de acceso detectado</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>Parece que estás detrás de un punto de acceso Wi-⁠Fi que requiere iniciar sesión.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>Servidor proxy detectado</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>Parece que estás detrás de un servidor proxy que requiere iniciar sesión.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>No estás conectado a internet. Comprueba que funciona y te volveremos a conectar.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Un punto de acceso Wi-⁠Fi impide la conexión a la red de Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP detectado</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>Un proxy HTTP impide la conexión a la red de Brevanto.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>No se encontró ningún servidor al que conectarse. Volviendo a la región anterior.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>No se encontró ningún servidor al que conectarse. Comprueba tu conexión a internet.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>No se encontraron servidores</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problema con el controlador de túnel</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>Ponte en contacto con nuestro equipo de soporte en</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>para obtener ayuda.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Parece un pequeño problema por nuestra parte. Inténtalo de nuevo en uno o dos minutos.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>Problema con el túnel seguro</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>¡Vaya! No hemos podido establecer una conexión segura. ¡Inténtalo de nuevo!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Otro usuario de este equipo ya está conectado a Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Un componente de Brevanto dejó de responder. Te reconectaremos en cuanto esté de vuelta.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Un componente de Brevanto no responde. Vuelve a conectarte para intentarlo de nuevo.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>No se pudo abrir ningún programa para mostrar %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>No se pudo abrir ningún navegador web. Visita %1 en tu navegador.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>No se pudo abrir ningún programa para mostrar los avisos de software de código abierto. Puedes encontrarlos en %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>Tus registros de solución de problemas se guardaron en %1, pero no se pudo abrir ningún explorador de archivos para mostrarlos.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;Ahora deberías ver un icono de escudo en la barra de menús.&lt;/span&gt; El icono del escudo es el indicador de protección de Brevanto.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>Navegación privada con un solo clic</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>Ve a donde quieras</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>Elige entre regiones de todo el mundo</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>Seguridad en redes Wi-⁠Fi públicas</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>Tus datos se cifran en las redes abiertas</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>Siempre protegido</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>El escudo te indica cuándo estás seguro</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>Rápido y sencillo</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>Inicia sesión o crea una cuenta para empezar</translation>
    </message>
</context>
</TS>
