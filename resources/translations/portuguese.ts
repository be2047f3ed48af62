<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Autenticar com o Facebook</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>A carregar a página:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicione outro dispositivo e oferecemos-lhe 250 MB extra. Envie a si próprio uma ligação para transferir o Brevanto no outro dispositivo ou procure-nos na loja de aplicações do dispositivo.&lt;/p&gt;&lt;p&gt;Este é o e-mail que temos registado:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: privacidade online e proteção de dados</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>O Brevanto VPN está desligado. A sua ligação está agora desprotegida.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>Just one sec! We&apos;re encrypting your internet connection.</source>
        <translation>Só um segundo! Estamos a encriptar a sua ligação à Internet.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN ligado</translation>
    </message>
    <message>
        <source>You&apos;ve connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Ligou-se a &lt;b&gt;%1&lt;/b&gt;, o nosso servidor VPN seguro.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sair de %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>O seu IP público é:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>O bloqueio de rastreadores de anúncios está:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Aplicação de torrent ainda ativa (erro)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;A aplicação de torrent &lt;b&gt;%1&lt;/b&gt; ainda está aberta.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Feche-a e tente novamente.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Remoção de rastreadores de anúncios</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Rastreadores de anúncios bloqueados nos últimos 30 dias:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>há 30 dias</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>há 15 dias</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>Bloqueio de rastreadores</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sem ligação à Internet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que não está ligado à Internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Verifique a sua ligação e tente novamente.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve used &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Já usou &lt;span style=&quot; font-weight:600;&quot;&gt;80%&lt;/span&gt; dos seus dados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Lembramos que tem &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;XXX MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; de dados disponíveis por mês. Quando os seus dados protegidos acabarem, deixará de estar protegido. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Passe já para Ilimitado!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>ATUALIZAR AGORA</translation>
    </message>
    <message>
        <source>I&apos;LL WAIT</source>
        <translation>VOU ESPERAR</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>A sua utilização nos últimos 30 dias</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1.0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;O seu Pelko VPN inclui &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:800;&quot;&gt;1,0 GB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; por mês&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>Dados totais </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>Dados usados</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>Dados restantes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16px; font-weight:600;&quot;&gt;Ganhe mais dados protegidos&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Conclua tarefas para ganhar mais largura de banda!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Partilhe o amor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Partilhe o Brevanto com amigos, família e colegas e ganhe &lt;span style=&quot;font-weight:600;&quot;&gt;500 MB&lt;/span&gt; extra por cada amigo que aderir!&lt;p&gt;Clique num botão abaixo e envie o convite a quantas pessoas quiser.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Partilhar no Facebook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Partilhar no Twitter</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Partilhar por e-mail</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Copiar &amp;&amp; colar a ligação</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you&apos;d like to add.&lt;br/&gt;&lt;br/&gt;We&apos;ll add &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Pronto para adicionar um segundo dispositivo à sua conta? &lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;&lt;br/&gt;&lt;br/&gt;Pode usar o seu plano Pelko VPN em até cinco dispositivos!&lt;br/&gt;&lt;br/&gt;Basta transferir, instalar e iniciar sessão no Brevanto no dispositivo que quer adicionar.&lt;br/&gt;&lt;br/&gt;Adicionaremos &lt;span style=&quot;font-size: 14px; font-weight:600;&quot;&gt;250 MB&lt;/span&gt; de dados protegidos ao seu plano Pelko VPN assim que o segundo dispositivo for adicionado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Turn Brevanto on every day, five days in a row, and we&apos;ll add &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;It&apos;s that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Mantenha-se protegido durante cinco dias! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Ligue o Brevanto todos os dias, cinco dias seguidos, e adicionaremos &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; ao seu Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;É assim tão fácil! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Enviaremos um e-mail quando ganhar esta recompensa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Use o Brevanto durante 5 dias</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirme o seu e-mail</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quando se registou no Brevanto, enviámos-lhe um e-mail a pedir que confirmasse a sua conta.&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Assim que clicar na ligação desse e-mail, adicionaremos mais &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;100 MB&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; de dados protegidos ao seu plano Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>Alterar endereço de e-mail</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Reenviar e-mail de confirmação</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Click on the flag above or go to settings and press &apos;Select a region&apos;. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Mude de região!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Clique na bandeira acima ou vá às definições e prima «Selecionar uma região». &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Mude para outra região e ganhe mais &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;75 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; de dados protegidos no seu plano Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Mudar de região</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18px; font-weight:600;&quot;&gt;Siga o Brevanto no Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Siga-nos no Twitter e receba &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;50 MB&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; de dados protegidos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Junte-se à conversa sobre privacidade online e fale connosco! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Gostamos sempre de ter notícias suas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Seguir o Brevanto no Twitter</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Siga o Brevanto no Twitter!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Adicionar dispositivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we&apos;ll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicione outro dispositivo e oferecemos-lhe 250 MB extra. Envie a si próprio uma ligação para transferir o Brevanto no outro dispositivo ou procure-nos na loja de aplicações do dispositivo. &lt;/p&gt;&lt;p&gt;Este é o e-mail que temos registado:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Enviar-me as ligações por e-mail</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>Enviar-me as ligações por SMS</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>Alterar endereço de e-mail</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>Reenviar e-mail de confirmação</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Enviar SMS</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>Introduza o número de telefone abaixo e enviaremos uma ligação de transferência para o seu telefone.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de telefone</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your new email address and we&apos;ll send a link to confirm your account.</source>
        <translation>Introduza o novo endereço de e-mail e enviaremos uma ligação para confirmar a sua conta.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>Alterar e-mail</translation>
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
&lt;p&gt;O seu e-mail será alterado para
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Nota: poderá ter de iniciar sessão novamente após alterar o e-mail.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submeter</translation>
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
        <translation>Diga aos seus amigos porque &lt;b&gt;usa&lt;/b&gt; ou &lt;b&gt;adora&lt;/b&gt; o Brevanto e ganhe 250 MB grátis!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Publicar no Facebook</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>Procura mais?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Proteja o seu dispositivo 24/7 com &lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;dados protegidos ilimitados&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt;Impeça os anúncios de o seguirem&lt;/span&gt;&lt;span style=&quot; font-size:14px;&quot;&gt; a si e aos seus hábitos de navegação.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14px;&quot;&gt;Proteja a sua ligação à Internet com&lt;/span&gt;&lt;span style=&quot; font-size:14px; font-weight:600;&quot;&gt; encriptação de nível bancário&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached bandwidth limit!</source>
        <translation>Atingiu o limite de dados!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Turn &lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Desligue (&lt;/span&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;OFF&lt;/span&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;) o Brevanto para recuperar a ligação à Internet.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; font-weight:600;&quot;&gt;Passe já para o Marvo VPN (Ilimitado) e esqueça os limites!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>DESLIGAR O BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px;&quot;&gt;O Brevanto foi DESLIGADO.&lt;/p&gt;&lt;p&gt;No próximo mês receberá mais 250 MB. Pode continuar a usar o Brevanto ganhando mais dados ou passando para o Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You&apos;ve reached your monthly bandwidth limit.</source>
        <translation>Atingiu o seu limite mensal de dados.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>GANHAR DADOS GRÁTIS</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>A sua utilização</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Parece estar em:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>A sua ligação está:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Bloqueio de rastreadores:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Bem-vindo ao Brevanto!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRIAR CONTA</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>INICIAR SESSÃO</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Encriptação de nível bancário</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>O Brevanto usa a mesma encriptação em que os bancos confiam para proteger os seus dados e a sua identidade online.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Mudança de região</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>Há sites ou serviços bloqueados no seu país? Navegue na Internet sem restrições com o Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Dados ilimitados</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart&apos;s content. Never worry about data limits again!</source>
        <translation>Passe para o Marvo VPN e navegue à vontade. Esqueça os limites de dados!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Iniciar sessão no Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Introduza o seu e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Crie uma conta&lt;/span&gt; grátis!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Registe-se GRÁTIS!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto&apos;s &lt;span style=&quot; text-decoration: underline;&quot;&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao criar uma conta, aceito os &lt;span style=&quot; text-decoration: underline;&quot;&gt;Termos de Serviço&lt;/span&gt; do Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Já tem conta? &lt;span style=&quot; font-weight:600; text-decoration: underline;&quot;&gt;Inicie sessão&lt;/span&gt; agora!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Introduza um e-mail</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Crie uma palavra-passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirme a palavra-passe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic; text-decoration: underline;&quot;&gt;O Brevanto existe graças a software de código aberto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;Todos os direitos reservados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece estar atrás de um ponto de acesso Wi-Fi que exige início de sessão. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Ponto de acesso detetado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Inicie sessão no ponto de acesso Wi-Fi antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Segurança Wi-Fi ativada</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A sua VPN liga-se automaticamente sempre que se ligar a uma rede Wi-Fi não segura.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Muito bem! Agora pode navegar em segurança em redes Wi-Fi públicas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Obrigado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Inicie sessão no servidor proxy antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Início de sessão no proxy necessário</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece estar atrás de um servidor proxy que exige início de sessão. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;We&apos;re establishing a secure connection.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;You&apos;ll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Estamos a estabelecer uma ligação segura.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Vai navegar em segurança em menos de 60 segundos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
</context>
</TS>
