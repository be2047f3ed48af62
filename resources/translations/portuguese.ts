<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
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
        <translation>&amp;OK</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar localização do &amp;link</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Uma atualização crítica do Brevanto VPN foi baixada e precisa ser instalada antes de continuar usando a rede Brevanto.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Atualização obrigatória</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>Preparando a atualização...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>Aguarde enquanto preparamos a nova atualização.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Nova atualização disponível!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Atualize para a versão mais recente do Brevanto VPN.</translation>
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
        <translation>O Brevanto VPN está desconectado. Sua conexão agora está desprotegida.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Só um segundo! Estamos criptografando sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN conectado</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Você se conectou a &lt;b&gt;%1&lt;/b&gt;, nosso servidor VPN seguro.</translation>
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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONECTADO</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sair de %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>Seu IP público é:</translation>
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
        <translation>Aplicativo de torrent ainda ativo (erro)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;O aplicativo de torrent &lt;b&gt;%1&lt;/b&gt; ainda está aberto.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Feche-o e tente novamente.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Remoção de rastreadores de anúncios</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Rastreadores bloqueados nos últimos 30 dias:</translation>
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
        <translation>Sem conexão com a internet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que você não está conectado à internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Verifique sua conexão e tente novamente.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Você usou &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; dos seus dados&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Lembramos que você tem &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; de dados disponíveis por mês. Quando seus dados protegidos acabarem, você deixará de estar protegido. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Faça upgrade para o Ilimitado agora!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>FAZER UPGRADE AGORA</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>VOU ESPERAR</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Seu uso nos últimos 30 dias</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Seu Pelko VPN inclui &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1,0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; por mês&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Ganhe mais dados protegidos&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Conclua tarefas para ganhar mais largura de banda!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Indique aos amigos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Compartilhe o Brevanto com amigos, família e colegas e ganhe &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; extras para cada amigo que entrar!&lt;p&gt;Clique em um botão abaixo e envie o convite para quantas pessoas quiser.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Compartilhar no Facebook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Compartilhar no Twitter</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Compartilhar por e-mail</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Copiar &amp;&amp; colar o link</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Pronto para adicionar um segundo dispositivo à sua conta? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Você pode usar seu plano Pelko VPN em até cinco dispositivos!&lt;br/&gt;&lt;br/&gt;Basta baixar, instalar e entrar no Brevanto no dispositivo que você quer adicionar.&lt;br/&gt;&lt;br/&gt;Adicionaremos &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; de dados protegidos ao seu plano Pelko VPN assim que o segundo dispositivo for adicionado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Fique protegido por cinco dias! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Ligue o Brevanto todos os dias, cinco dias seguidos, e adicionaremos &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; ao seu Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Fácil assim! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Enviaremos um e-mail quando você ganhar esta recompensa.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Use o Brevanto por 5 dias</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirme seu e-mail</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quando você se cadastrou no Brevanto, enviamos um e-mail pedindo que confirmasse sua conta.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Assim que você clicar no link desse e-mail, adicionaremos mais &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; de dados protegidos ao seu plano Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Mude de região!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Clique na bandeira acima ou vá às configurações e clique em “Selecione uma região”. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Mude para outra região e ganhe mais &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; de dados protegidos no seu plano Pelko VPN!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Mudar de região</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Siga o Brevanto no Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Siga a gente no Twitter e ganhe &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; de dados protegidos. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Participe da conversa sobre privacidade on-line e fale com a gente! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Adoramos ter notícias suas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicione outro dispositivo e ganhe 250 MB extras. Envie para você mesmo um link para baixar o Brevanto no outro dispositivo ou procure a gente na loja de aplicativos do dispositivo. &lt;/p&gt;&lt;p&gt;Este é o e-mail que temos cadastrado:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Enviar os links por e-mail</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>Enviar os links por SMS</translation>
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
        <translation>Digite o número de telefone abaixo e enviaremos um link de download para seu telefone.</translation>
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
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
        <translation>Digite o novo endereço de e-mail e enviaremos um link para confirmar sua conta.</translation>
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
&lt;p&gt;Seu e-mail será alterado para
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Observação: talvez você precise entrar novamente após alterar o e-mail.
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
        <translation>Conte aos seus amigos por que você &lt;b&gt;usa&lt;/b&gt; ou &lt;b&gt;adora&lt;/b&gt; o Brevanto e ganhe 250 MB grátis!</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Proteja seu dispositivo 24/7 com &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;dados protegidos ilimitados&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Impeça que os anúncios rastreiem você&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; e seus hábitos de navegação.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Proteja sua conexão com a internet com&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; criptografia de nível bancário&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>Você atingiu o limite de dados!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Desligue (&lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt;) o Brevanto para recuperar a conexão com a internet.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Faça upgrade agora para o Marvo VPN (Ilimitado) e esqueça os limites!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>DESLIGAR O BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;O Brevanto foi DESLIGADO.&lt;/p&gt;&lt;p&gt;No próximo mês você receberá mais 250 MB. Você pode continuar usando o Brevanto ganhando mais dados ou fazendo upgrade para o Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>Você atingiu seu limite mensal de dados.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>GANHAR DADOS GRÁTIS</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Seu uso</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Parece que você está em:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Sua conexão está:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Bloqueio de rastreio:</translation>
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
        <translation>ENTRAR</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Criptografia de nível bancário</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>O Brevanto usa a criptografia dos bancos para proteger seus dados e sua identidade on-line.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Mudança de região</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>Há sites ou serviços bloqueados no seu país? Navegue na internet sem restrições com o Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Dados ilimitados</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Faça upgrade para o Marvo VPN e navegue à vontade. Esqueça os limites de dados!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Entre no Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Crie uma conta&lt;/span&gt; grátis!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Cadastre-se GRÁTIS!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao criar uma conta, aceito os &lt;span style=" text-decoration: underline;"&gt;Termos de Serviço&lt;/span&gt; do Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Já tem conta? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Entre&lt;/span&gt; agora!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Digite um e-mail</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Crie uma senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirme a senha</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;O Brevanto existe graças a software de código aberto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que você está em um ponto de acesso Wi-⁠Fi que exige login. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Ponto de acesso detectado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Faça login no ponto de acesso Wi-⁠Fi antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Segurança Wi-⁠Fi ativada</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sua VPN se conecta automaticamente sempre que você se conectar a uma rede Wi-⁠Fi não segura.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Muito bem! Agora você pode navegar com segurança em redes Wi-⁠Fi públicas.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Obrigado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Faça login no servidor proxy antes de continuar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Login no proxy necessário</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parece que sua conexão passa por um servidor proxy que exige login. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Estamos estabelecendo uma conexão segura.&lt;/p&gt;&lt;p align="center"&gt;Você vai navegar com segurança em menos de 60 segundos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>Não foi possível carregar esta página.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Autenticar com o Facebook</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>Carregando a página:</translation>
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
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Não é possível mostrar esta página: falta uma parte do Brevanto VPN ou está danificada. Reinstale o Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Não é possível mostrar o mapa: falta uma parte do Brevanto VPN ou está danificada. Reinstale o Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>BOTÃO DE AÇÃO</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>TÍTULO EM NEGRITO</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>ÁREA DA IMAGEM</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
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
        <translation>Botão</translation>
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
        <translation>Formulário</translation>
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
        <translation>SAIBA MAIS</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Proteja-se ao usar torrents</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Seu tráfego de torrent está exposto! Faça upgrade para o Brevanto Bralin para ficar seguro ao usar torrents.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>DISPENSAR</translation>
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
        <translation>Bem-vindo ao Brevanto!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>O Brevanto está conectando</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>O Brevanto está desconectado. Clique no escudo para conectar.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>O Brevanto está conectado</translation>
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
        <translation>Conectado ao Brevanto VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Desconectando do Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Não conectado ao Brevanto VPN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Conectando ao Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>Cancelando a conexão...</translation>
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
        <translation>Só um segundo! Estamos criptografando sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Otimizado</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>Trocando de região</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>Aguarde enquanto trocamos você para %1.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>O Brevanto VPN está desconectado. Sua conexão agora está desprotegida.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>Aguarde enquanto encerramos sua conexão segura.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>Desconexão não confirmada</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>Um componente do sistema não está respondendo. Sua VPN pode ainda estar ativa.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problema no driver de túnel</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>Entre em contato com nossa equipe de suporte em: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation> para obter ajuda.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sem conexão com a internet</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Você não está conectado à internet. Verifique se ela está funcionando e reconectaremos você.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Nenhum servidor encontrado</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>Não foi possível encontrar servidores para conectar. Voltando à região anterior.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Ponto de acesso detectado</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Um ponto de acesso Wi-⁠Fi está impedindo a conexão com a rede Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP detectado</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>Um proxy HTTP está impedindo a conexão com a rede Brevanto.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Parece um pequeno problema do nosso lado. Tente novamente em um ou dois minutos.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Não foi possível conectar</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>Troca de região desativada</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Feche seu cliente de Torrent e tente novamente.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Nova atualização disponível!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Atualize para a versão mais recente do Brevanto VPN.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Outro usuário deste computador já está conectado ao Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Um componente do Brevanto parou de responder. Reconectaremos quando ele voltar.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Um componente do Brevanto não responde. Conecte-se de novo para tentar.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Brevanto VPN atualizado: reiniciando</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>A nova versão será iniciada assim que for instalada.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adicione outro dispositivo e ganhe 250 MB extras. Envie para você mesmo um link para baixar o Brevanto no outro dispositivo ou procure a gente na loja de aplicativos do dispositivo.&lt;/p&gt;&lt;p&gt;Este é o e-mail que temos cadastrado:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>E-mail de confirmação enviado!</translation>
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
        <translation>Sair de %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;O aplicativo de torrent &lt;b&gt;%1&lt;/b&gt; ainda está aberto.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Enviar os links por e-mail</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Copiar &amp;&amp; colar o link</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Reenviar e-mail de confirmação</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Seu e-mail será alterado para&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Observação: talvez você precise entrar novamente depois de atualizar o e-mail.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>Recuperei minha privacidade on-line com @%1. Criptografe sua conexão com a internet de graça, com dados de bônus.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Experimente o Brevanto!</translation>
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
        <translation>Brevanto VPN %1 Nenhuma conexão com a internet disponível</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 Não protegido - clique no ícone para conectar</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Torrent Otimizado ativado</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>O Brevanto detectou atividade de torrent e mudou para Torrent Otimizado para sua proteção.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>DISPENSAR</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>SAIBA MAIS</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>O Brevanto está desconectado</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>O tráfego de torrent não é compatível com este plano. Fale conosco para fazer upgrade para o Brevanto Quenta VPN e ficar protegido ao usar torrents.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Proteja-se ao usar torrents</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Seu tráfego de torrent está exposto! Fale conosco para fazer upgrade para o Brevanto Quenta VPN e ficar protegido ao usar torrents.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - Sobre</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;O Brevanto é possível graças a software de código aberto.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>Selecione uma região</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Otimizado</translation>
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
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>Seu uso: carregando...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Segurança Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Ativar proteção</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Desativar avisos</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Abrir ao iniciar</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contatar o suporte</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>Mostrar registros de diagnóstico</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>&amp;Encerrar o %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Proteção Brevanto: desativada</translation>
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
        <translation>Cancelar conexão</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Proteção Brevanto: ativada</translation>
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
        <translation>Cancelar desconexão</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sem conexão com a internet</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Aguardando login no ponto de acesso Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>Aguardando autenticação do proxy</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>Compressão de dados: ativada</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>Compressão de dados: desativada</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>Bloqueio de rastreadores de anúncios: ativado</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>Bloqueio de rastreadores de anúncios: desativado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>Sair (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>Fazer upgrade agora</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>O bloqueio de rastreadores de anúncios está:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>Seu uso: ilimitado</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>Bloquear rastreio:</translation>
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
        <translation>Seu uso: %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>Você usou %1% dos seus dados</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>Só um lembrete: você tem &lt;strong&gt;%1&lt;/strong&gt; de dados disponíveis. Quando seus dados protegidos acabarem, você não estará mais protegido.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Faça upgrade para o Ilimitado agora&lt;/strong&gt; e nunca mais se preocupe com limites!</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>Você usou %1% dos seus dados protegidos!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>Só um lembrete: restam %1 de dados protegidos.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>FAZER UPGRADE PARA ILIMITADO</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Fazer upgrade</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>Você atingiu seu limite de dados</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>Faça upgrade agora para ter dados protegidos ILIMITADOS em todos os seus dispositivos!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Seu Brevanto VPN inclui &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>Trocando de região...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>Aguarde enquanto mudamos você para &lt;b&gt;Brevanto Otimizado&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto Otimizado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>Aguarde enquanto mudamos você para a região &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - Boas-vindas</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Criar conta</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Segurança Wi-⁠Fi Brevanto</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>Privado e seguro no Wi-⁠Fi público.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>Com tecnologia</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>A Segurança Wi-⁠Fi Brevanto verifica automaticamente a segurança das redes Wi-⁠Fi e criptografa todos os dados que entram e saem do seu dispositivo quando você se conecta a redes não seguras.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>Grátis. Configuração única</translation>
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
        <translation>Aviso - Wi-⁠Fi não seguro</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Lembrar minha escolha</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>O Brevanto detectou que você se conectou a uma rede Wi-⁠Fi não segura. Sua navegação na internet e suas informações pessoais podem estar visíveis para outras pessoas. 

Ative a Segurança Wi-⁠Fi para criptografar automaticamente seus dados em redes não seguras.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Digite um endereço de e-mail.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>E-mail e senha inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>A senha é obrigatória.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>Esta senha é curta demais</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>E-mail inválido. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Digite um e-mail válido.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>E-mail inválido e as senhas não coincidem. Tente novamente.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>E-mail e comprimento da senha inválidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>A senha deve ter pelo menos quatro caracteres.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Senha inválida. Tente novamente.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>As senhas não coincidem. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Aviso - Wi-⁠Fi não seguro</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Você se conectou a uma rede Wi-⁠Fi não segura. Sua navegação na internet e suas informações pessoais podem estar visíveis para outras pessoas. 

Ative a Segurança Wi-⁠Fi para criptografar automaticamente seus dados em redes não seguras.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Criptografar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Lembrar minha escolha</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ops, algo deu errado! Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Insira um endereço de e-mail válido e tente novamente.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Insira uma senha válida e tente novamente.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Seu e-mail e/ou senha estão incorretos. Tente novamente.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>O dispositivo não existe. Visite o site da Brevanto para gerenciar a lista de dispositivos da sua conta.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>O e-mail informado é inválido. Tente novamente.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Tente entrar novamente ou contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Cliente inválido.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>A sessão expirou. Encerre o Brevanto e tente novamente ou contate o suporte em %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Encerre o Brevanto e tente novamente ou contate o suporte em %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Saia da conta e tente novamente ou contate o suporte em %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Verifique suas credenciais e tente novamente.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>A conta não está mais ativa. Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>O assinante não está na rede Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Este e-mail já está em uso por outra conta. Tente novamente.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Ocorreu um erro durante o cadastro. Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>O código de resgate já foi utilizado.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Desculpe! Esta conta Brevanto não é compatível com Mac e Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>Número máximo de dispositivos atingido. Remova um dispositivo ou faça upgrade do seu plano em %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Este dispositivo não pode ser registrado. Nenhum plano oferece suporte a este tipo de dispositivo.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Tente novamente mais tarde ou contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ops, algo deu errado. Entre em contato com o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Nenhuma conta associada a este e-mail</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Erro de API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Erro HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Um proxy HTTP está impedindo o login. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Ocorreu um erro ao entrar.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Não foi possível conectar à internet. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Não foi possível acessar o serviço Brevanto. Tente novamente em instantes. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>CARREGANDO SUA CONTA...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ENTRAR</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>Erro ao entrar</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>Sessão encerrada</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ops, algo deu errado! Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Insira um endereço de e-mail válido e tente novamente.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Insira uma senha válida e tente novamente.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Seu e-mail e/ou senha estão incorretos. Tente novamente.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>O dispositivo não existe. Visite o site da Brevanto para gerenciar a lista de dispositivos da sua conta.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>O e-mail informado é inválido. Tente novamente.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Tente entrar novamente ou contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Cliente inválido.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>A sessão expirou. Encerre o Brevanto e tente novamente, ou contate o suporte em %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Encerre o Brevanto e tente novamente ou contate o suporte em %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Saia da conta e tente novamente ou contate o suporte em %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Verifique suas credenciais e tente novamente.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>A conta não está mais ativa. Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>O assinante não está na rede Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Este e-mail já está em uso por outra conta. Tente novamente.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Ocorreu um erro durante o cadastro. Contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>O código de resgate já foi utilizado.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Desculpe! Esta conta Brevanto não é compatível com Mac e Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>Número máximo de dispositivos atingido. Remova um dispositivo ou faça upgrade do seu plano em %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Este dispositivo não pode ser registrado. Nenhum plano oferece suporte a este tipo de dispositivo.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Tente novamente mais tarde ou contate o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ops, algo deu errado. Entre em contato com o suporte da Brevanto em %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Nenhuma conta associada a este e-mail</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Erro de API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Erro HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Um proxy HTTP está impedindo o login. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Ocorreu um erro ao entrar.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Não foi possível conectar à internet. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Não foi possível acessar o serviço Brevanto. Tente novamente em instantes. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>Criando conta...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>CRIAR CONTA</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>Erro ao criar conta</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Erro do Brevanto</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>O Brevanto não pode ser executado a partir de uma imagem DMG. Copie o aplicativo Brevanto VPN para a pasta Aplicativos e abra-o a partir dela.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>O Brevanto não conseguiu instalar um componente de sistema necessário. Reinicie o Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>O Brevanto não pode ser iniciado: o serviço auxiliar dele não está instalado, e o programa que o instala está faltando:

%1

Na pasta do código-fonte do Brevanto, inicie-o com este comando, que instala o serviço auxiliar e depois inicia o Brevanto:

%2

Ou peça a um administrador que instale o Brevanto executando este comando como root na pasta do código-fonte e, depois, inicie o Brevanto instalado:

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Cliente de torrent detectado</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>A troca de região está desativada.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>O Brevanto não encontrou um componente de sistema necessário. Reinicie o Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>O Brevanto não conseguiu instalar um componente de sistema necessário: nesta sessão, não foi possível pedir permissão a nenhum administrador. Um administrador pode instalá-lo executando este comando como root em um terminal (por exemplo, com sudo na frente):

%1

Depois, abra o Brevanto novamente.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>O Brevanto ainda não pode usar seu componente de sistema: sua conta de usuário “%2” não faz parte do grupo “%1”. Um administrador pode adicioná-la executando este comando como root (por exemplo, com sudo na frente):

%3

Depois, encerre a sessão do computador, entre novamente e abra o Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>Sua conta de usuário “%2” foi adicionada ao grupo “%1” depois que você entrou na sessão, por isso o Brevanto ainda não pode usar seu componente de sistema.

Encerre a sessão do computador, entre novamente e abra o Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Um componente de sistema importante necessário ao Brevanto deixou de funcionar. Reinicie o Brevanto.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>ENTRAR</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Atualizar o Brevanto VPN</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Deseja atualizar o Brevanto VPN?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>O aplicativo será fechado durante o processo de atualização.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Atualizando o Brevanto VPN</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>O aplicativo será reiniciado quando a atualização for concluída.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Erro de atualização</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>Falha na atualização. Não foi possível obter uma porta livre.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>Falha na atualização. Não foi possível salvar o arquivo de configuração do instalador.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>Falha na atualização. A pasta do instalador não existe em %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>Falha na atualização. Não foi possível iniciar o processo do instalador.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>Falha na atualização. O instalador desta versão já foi executado desde que este computador foi ligado e não a instalou. Reinicie o computador para tentar novamente.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>Falha na atualização. Uma tentativa anterior de abrir os arquivos da atualização ainda não terminou. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>Falha na atualização. Outra atualização está sendo instalada. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>Falha na atualização. Esta versão já foi instalada ou tentada neste computador, por isso não será oferecida novamente.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>Falha na atualização. A atualização não está assinada pela Brevanto, por isso não foi instalada e não será oferecida novamente.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Segurança Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>Você se conectou a uma rede Wi-⁠Fi não segura. Entre na sua conta para proteger sua conexão.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>Protegemos sua rede Wi-⁠Fi não segura.</translation>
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
        <translation>Contatando a Brevanto...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>Aguarde enquanto estabelecemos uma conexão segura. Isso pode levar até 60 segundos.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Otimizado</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>Não seguro</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>Conexão com a internet não detectada</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>Parece que você não está conectado à internet no momento.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Ponto de acesso detectado</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>Parece que você está em um ponto de acesso Wi-⁠Fi que exige login.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>Servidor proxy detectado</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>Parece que sua conexão passa por um servidor proxy que exige login.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Você não está conectado à internet. Verifique se ela está funcionando e reconectaremos você.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Um ponto de acesso Wi-⁠Fi está impedindo a conexão com a rede Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP detectado</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>Um proxy HTTP está impedindo a conexão com a rede Brevanto.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>Não foi possível encontrar servidores para conectar. Voltando à região anterior.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>Não foi possível encontrar servidores para conectar. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Nenhum servidor encontrado</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Problema no driver de túnel</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>Entre em contato com nossa equipe de suporte em</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>para obter ajuda.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>Ops.</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Parece um pequeno problema do nosso lado. Tente novamente em um ou dois minutos.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>Problema no túnel seguro</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>Ops, parece que não conseguimos estabelecer uma conexão segura. Tente novamente!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Não foi possível conectar</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Outro usuário deste computador já está conectado ao Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Um componente do Brevanto parou de responder. Reconectaremos quando ele voltar.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Um componente do Brevanto não responde. Conecte-se de novo para tentar.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>Não foi possível abrir nenhum programa para mostrar %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>Não foi possível abrir um navegador. Visite %1 no seu navegador.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>Não foi possível abrir nenhum programa para mostrar os avisos de software de código aberto. Você pode encontrá-los em %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>Seus registros de solução de problemas foram salvos em %1, mas não foi possível abrir um gerenciador de arquivos para mostrá-los.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;Agora você deve ver um ícone de escudo na barra de menus.&lt;/span&gt; O ícone de escudo é o indicador de proteção do Brevanto.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>Navegação privada com um clique</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>Vá a qualquer lugar</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>Escolha entre regiões de todo o mundo</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>Em segurança no Wi-⁠Fi público</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>Seus dados são criptografados em redes abertas</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>Sempre protegido</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>O escudo mostra quando você está seguro</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>Rápido e simples</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>Entre ou crie uma conta para começar</translation>
    </message>
</context>
</TS>
