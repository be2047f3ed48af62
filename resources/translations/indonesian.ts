<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en_US">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Urungkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ulangi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Urungkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ulangi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Salin &amp;Lokasi Tautan</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Apply</source>
        <translation>Terapkan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>A critical update of the Brevanto VPN has been downloaded and must be installed before continuing to use the Brevanto network.</source>
        <translation>Pembaruan penting Brevanto VPN telah diunduh dan harus dipasang sebelum Anda dapat terus menggunakan jaringan Brevanto.</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Pembaruan diperlukan</translation>
    </message>
</context>
<context>
    <name>bvUI::UpdateController</name>
    <message>
        <source>Preparing update...</source>
        <translation>Menyiapkan pembaruan...</translation>
    </message>
    <message>
        <source>Please wait while we prepare the new update.</source>
        <translation>Harap tunggu selagi kami menyiapkan pembaruan baru.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Pembaruan baru tersedia!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Silakan perbarui ke versi terbaru Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::VPNConnectionController::Impl</name>
    <message>
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN terputus. Koneksi Anda sekarang tidak terlindungi.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Tunggu sebentar! Kami sedang mengenkripsi koneksi internet Anda.</translation>
    </message>
    <message>
        <source>Brevanto VPN connected</source>
        <translation>Brevanto VPN terhubung</translation>
    </message>
    <message>
        <source>You've connected to &lt;b&gt;%1&lt;/b&gt; our secure VPN server.</source>
        <translation>Anda telah terhubung ke &lt;b&gt;%1&lt;/b&gt;, server VPN aman kami.</translation>
    </message>
</context>
<context>
    <name>bvUIMainMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>TERHUBUNG</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Keluar dari %1</translation>
    </message>
    <message>
        <source>Your public IP is:</source>
        <translation>IP publik Anda:</translation>
    </message>
    <message>
        <source>Ad Tracker blocking is:</source>
        <translation>Pemblokiran pelacak iklan:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>OKAY</source>
        <translation>OKE</translation>
    </message>
    <message>
        <source>Torrent app still active (error)</source>
        <translation>Aplikasi torrent masih aktif (galat)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Aplikasi torrent &lt;b&gt;%1&lt;/b&gt; masih terbuka.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please close it and try again.</source>
        <translation>Tutup aplikasi tersebut lalu coba lagi.</translation>
    </message>
    <message>
        <source>Ad Tracker Removal</source>
        <translation>Penghapusan Pelacak Iklan</translation>
    </message>
    <message>
        <source>Ad trackers blocked over the past 30 days:</source>
        <translation>Pelacak iklan yang diblokir selama 30 hari terakhir:</translation>
    </message>
    <message>
        <source>30 days ago</source>
        <translation>30 hari lalu</translation>
    </message>
    <message>
        <source>15 days ago</source>
        <translation>15 hari lalu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Beranda</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking</source>
        <translation>Pemblokiran Pelacak Iklan</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Tidak ada koneksi internet</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are not currently connected to the internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sepertinya Anda sedang tidak terhubung ke internet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please check your connection and try again.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Periksa koneksi Anda lalu coba lagi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You've used &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; of your data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anda telah memakai &lt;span style=" font-weight:600;"&gt;80%&lt;/span&gt; data Anda&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;This is a reminder that you have &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data available per month. Once you run out of data protection, you will no longer be protected. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Unlimited now!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Sebagai pengingat, Anda memiliki &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;XXX MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; data setiap bulan. Setelah data terlindungi habis, Anda tidak lagi terlindungi. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Tingkatkan ke Tanpa Batas sekarang!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>UPGRADE NOW</source>
        <translation>TINGKATKAN SEKARANG</translation>
    </message>
    <message>
        <source>I'LL WAIT</source>
        <translation>SAYA AKAN MENUNGGU</translation>
    </message>
    <message>
        <source>Your usage for the past 30 days</source>
        <translation>Pemakaian 30 hari terakhir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Your Pelko VPN includes &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1.0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; every month&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:12px;"&gt;Pelko VPN Anda mencakup &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:800;"&gt;1,0 GB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; setiap bulan&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Total Data </source>
        <translation>Total Data </translation>
    </message>
    <message>
        <source>Data Used</source>
        <translation>Data Terpakai</translation>
    </message>
    <message>
        <source>Data Remaining</source>
        <translation>Sisa Data</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Earn more data protection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Complete tasks to earn more bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:16px; font-weight:600;"&gt;Raih data terlindungi ekstra&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Selesaikan tugas, dapatkan bandwidth!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share The Love</source>
        <translation>Ajak Teman</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Share Brevanto with your friends, family, and co-workers and earn an extra &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; for every friend who joins!&lt;p&gt;Click on the button below and send the invite to as many people as you would like.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bagikan Brevanto kepada teman, keluarga, dan rekan kerja, lalu dapatkan tambahan &lt;span style="font-weight:600;"&gt;500 MB&lt;/span&gt; untuk setiap teman yang bergabung!&lt;p&gt;Klik tombol di bawah dan kirim undangan ke sebanyak mungkin orang.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Share on Facebook</source>
        <translation>Bagikan di Facebook</translation>
    </message>
    <message>
        <source>Share on Twitter</source>
        <translation>Bagikan di Twitter</translation>
    </message>
    <message>
        <source>Share via Email</source>
        <translation>Bagikan lewat Email</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Salin &amp;&amp; Tempel tautan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ready to add a second device to your account? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;You can use your Pelko VPN plan on up to five devices!&lt;br/&gt;&lt;br/&gt;Just download, install and log in to Brevanto from the device you'd like to add.&lt;br/&gt;&lt;br/&gt;We'll add &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; of data protection to your Pelko VPN plan as soon as the second device is added.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Siap menambahkan perangkat kedua ke akun Anda? &lt;/span&gt;&lt;span style=" font-size:14px;"&gt;&lt;br/&gt;&lt;br/&gt;Paket Pelko VPN Anda dapat dipakai di hingga lima perangkat!&lt;br/&gt;&lt;br/&gt;Cukup unduh, pasang, dan masuk ke Brevanto dari perangkat yang ingin ditambahkan.&lt;br/&gt;&lt;br/&gt;Kami akan menambahkan &lt;span style="font-size: 14px; font-weight:600;"&gt;250 MB&lt;/span&gt; data terlindungi ke paket Pelko VPN Anda begitu perangkat kedua ditambahkan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Keep yourself protected for five days! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Turn Brevanto on every day, five days in a row, and we'll add &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; to your Pelko VPN.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;It's that easy! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We will email you once you have earned this reward.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Tetap terlindungi selama lima hari! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Nyalakan Brevanto setiap hari, lima hari berturut-turut, dan kami akan tambahkan &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; ke Pelko VPN Anda.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Semudah itu! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Kami akan mengirim email begitu Anda mendapatkan hadiah ini.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use Brevanto for 5 days</source>
        <translation>Gunakan Brevanto 5 hari</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Konfirmasi email Anda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When you registered for Brevanto, we sent you an email requesting that you confirm your account.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Once you click on the link in that email, we will add an additional &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saat Anda mendaftar di Brevanto, kami mengirim email yang meminta Anda mengonfirmasi akun.&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Setelah Anda mengklik tautan di email itu, kami akan menambahkan &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;100 MB&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; data terlindungi ke paket Pelko VPN Anda!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update Email Address</source>
        <translation>Perbarui Alamat Email</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Kirim Ulang Email Konfirmasi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Switch Regions!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Click on the flag above or go to settings and press 'Select a region'. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Move to a different region to gain an additional &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection to your Pelko VPN plan!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ganti Wilayah!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Klik bendera di atas atau buka pengaturan dan tekan “Pilih wilayah”. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Ganti ke wilayah lain untuk mendapatkan tambahan &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;75 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; data terlindungi untuk paket Pelko VPN Anda!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Switch Regions</source>
        <translation>Ganti Wilayah</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Follow Brevanto on Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Follow us on Twitter and get &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; of data protection. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Join the conversation around online privacy and connect with us! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;We always love hearing from you.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:18px; font-weight:600;"&gt;Ikuti Brevanto di Twitter!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Ikuti kami di Twitter dan dapatkan &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;50 MB&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; data terlindungi. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Ikut serta dalam diskusi tentang privasi daring dan terhubung dengan kami! &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Kami selalu senang mendengar kabar dari Anda.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter</source>
        <translation>Ikuti Brevanto di Twitter</translation>
    </message>
    <message>
        <source>Follow Brevanto on Twitter!</source>
        <translation>Ikuti Brevanto di Twitter!</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Tambah Perangkat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add another device and we'll give you an extra 250MB. Simply send yourself a link to download Brevanto on your other device or search for us in your devices app store. &lt;/p&gt;&lt;p&gt;This is the email that we have for you:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tambahkan perangkat lain dan kami beri tambahan 250 MB. Cukup kirim tautan unduhan Brevanto ke perangkat Anda yang lain atau cari kami di toko aplikasi perangkat Anda. &lt;/p&gt;&lt;p&gt;Email yang kami miliki untuk Anda:&lt;br/&gt;&lt;b&gt;someone@example.com&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Kirim tautan unduhan lewat email</translation>
    </message>
    <message>
        <source>SMS me the download links</source>
        <translation>Kirim tautan unduhan lewat SMS</translation>
    </message>
    <message>
        <source>Update email address</source>
        <translation>Perbarui alamat email</translation>
    </message>
    <message>
        <source>Resend email confirmation</source>
        <translation>Kirim ulang email konfirmasi</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Kirim SMS</translation>
    </message>
    <message>
        <source>Enter the phone number below and we will send a download link to your phone.</source>
        <translation>Masukkan nomor telepon di bawah dan kami akan mengirim tautan unduhan ke ponsel Anda.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Nomor telepon</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your new email address and we'll send a link to confirm your account.</source>
        <translation>Masukkan alamat email baru Anda dan kami akan mengirim tautan untuk mengonfirmasi akun Anda.</translation>
    </message>
    <message>
        <source>Update email</source>
        <translation>Perbarui email</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;p&gt;Your email will be changed to
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Please note: you may be asked to sign in after updating your email.
&lt;/html&gt;
</source>
        <translation>&lt;html&gt;
&lt;p&gt;Email Anda akan diubah menjadi
&lt;p&gt;&lt;b&gt;someone@example.com&lt;/b&gt;
&lt;p&gt;Catatan: Anda mungkin diminta masuk lagi setelah memperbarui email.
&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Generic Reward</source>
        <translation>Hadiah Umum</translation>
    </message>
    <message>
        <source>Generic reward text.</source>
        <translation>Teks hadiah umum.</translation>
    </message>
    <message>
        <source>Tell your friends why you &lt;b&gt;use&lt;/b&gt; or &lt;b&gt;love&lt;/b&gt; Brevanto and get 250MB free!</source>
        <translation>Ceritakan kepada teman mengapa Anda &lt;b&gt;memakai&lt;/b&gt; atau &lt;b&gt;menyukai&lt;/b&gt; Brevanto dan dapatkan 250 MB gratis!</translation>
    </message>
    <message>
        <source>Post to Facebook</source>
        <translation>Posting ke Facebook</translation>
    </message>
    <message>
        <source>Looking for more?</source>
        <translation>Ingin lebih?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Protect your device 24/7 with &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;unlimited data protection&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Lindungi perangkat Anda 24/7 dengan &lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;data terlindungi tanpa batas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Stop ads from tracking you&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; and your browsing habits.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt;Cegah iklan melacak Anda&lt;/span&gt;&lt;span style=" font-size:14px;"&gt; dan kebiasaan menjelajah Anda.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Secure your internet connection with&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; bank-grade encryption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14px;"&gt;Amankan koneksi internet Anda dengan&lt;/span&gt;&lt;span style=" font-size:14px; font-weight:600;"&gt; enkripsi setara bank&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached bandwidth limit!</source>
        <translation>Anda telah mencapai batas bandwidth!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Turn &lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt; Brevanto to restore your internet connection.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Upgrade to Marvo VPN (Unlimited) now, and never worry about limits again!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Matikan (&lt;/span&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;OFF&lt;/span&gt;&lt;span style=" font-size:12px;"&gt;) Brevanto untuk memulihkan koneksi internet Anda.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:12px; font-weight:600;"&gt;Tingkatkan ke Marvo VPN (Tanpa Batas) sekarang dan lupakan batas selamanya!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TURN OFF BREVANTO</source>
        <translation>MATIKAN BREVANTO</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto has been turned OFF.&lt;/p&gt;&lt;p&gt;You’ll receive another 250MB next month. You can continue using Brevanto by earning more data or upgrading to Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12px;"&gt;Brevanto telah DIMATIKAN.&lt;/p&gt;&lt;p&gt;Bulan depan Anda akan menerima 250 MB lagi. Anda dapat terus memakai Brevanto dengan mendapatkan data tambahan atau meningkatkan ke Marvo VPN.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>You've reached your monthly bandwidth limit.</source>
        <translation>Anda telah mencapai batas bandwidth bulanan.</translation>
    </message>
    <message>
        <source>EARN FREE DATA</source>
        <translation>DAPATKAN DATA GRATIS</translation>
    </message>
    <message>
        <source>Your usage</source>
        <translation>Pemakaian Anda</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Hadiah</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Tingkatkan</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>You appear to be in:</source>
        <translation>Lokasi Anda:</translation>
    </message>
    <message>
        <source>Your connection is:</source>
        <translation>Koneksi Anda:</translation>
    </message>
    <message>
        <source>Ad Tracker Blocking:</source>
        <translation>Blokir Pelacak Iklan:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Welcome to Brevanto!</source>
        <translation>Selamat datang di Brevanto!</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>BUAT AKUN</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>MASUK</translation>
    </message>
    <message>
        <source>Bank-grade encryption</source>
        <translation>Enkripsi setara bank</translation>
    </message>
    <message>
        <source>Brevanto uses the same encryption trusted by banks to ensure your data and online identity are secure.</source>
        <translation>Brevanto memakai enkripsi setara bank untuk melindungi data dan identitas daring Anda.</translation>
    </message>
    <message>
        <source>Region switching</source>
        <translation>Ganti wilayah</translation>
    </message>
    <message>
        <source>Are certain websites or services being blocked in your country? Surf the internet you love without restrictions with Brevanto!</source>
        <translation>Apakah situs web atau layanan tertentu diblokir di negara Anda? Jelajahi internet tanpa batasan bersama Brevanto!</translation>
    </message>
    <message>
        <source>Unlimited data</source>
        <translation>Data tanpa batas</translation>
    </message>
    <message>
        <source>Upgrade to Marvo VPN and browse to your heart's content. Never worry about data limits again!</source>
        <translation>Tingkatkan ke Marvo VPN dan jelajahi sepuas hati. Tak perlu lagi khawatir soal batas data!</translation>
    </message>
    <message>
        <source>Sign in to Brevanto</source>
        <translation>Masuk ke Brevanto</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Masukkan email Anda</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Lupa kata sandi?</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Create an account&lt;/span&gt; for free!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; text-decoration: underline;"&gt;Buat akun&lt;/span&gt; gratis!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sign up for FREE!</source>
        <translation>Daftar GRATIS!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking create account, I agree to Brevanto's &lt;span style=" text-decoration: underline;"&gt;Terms of Service&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dengan membuat akun, saya menyetujui &lt;span style=" text-decoration: underline;"&gt;Ketentuan Layanan&lt;/span&gt; Brevanto.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have an account? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Sign in&lt;/span&gt; now!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sudah punya akun? &lt;span style=" font-weight:600; text-decoration: underline;"&gt;Masuk&lt;/span&gt; sekarang!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter an email</source>
        <translation>Masukkan email</translation>
    </message>
    <message>
        <source>Create a password</source>
        <translation>Buat kata sandi</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Konfirmasi kata sandi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto is made possible with open-source software&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-style:italic; text-decoration: underline;"&gt;Brevanto dibangun dengan perangkat lunak sumber terbuka&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>TUTUP</translation>
    </message>
    <message>
        <source>Brevanto VPN &lt;version&gt;</source>
        <translation>Brevanto VPN &lt;version&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © 2012-2026 Brevanto Inc.&lt;br/&gt;All rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hak cipta © 2012-2026 Brevanto Inc.&lt;br/&gt;Hak cipta dilindungi undang-undang.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a Wi-Fi hotspot that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sepertinya Anda berada di balik hotspot Wi-⁠Fi yang mengharuskan masuk. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Hotspot terdeteksi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the Wi-Fi hotspot before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Masuk ke hotspot Wi-⁠Fi terlebih dahulu sebelum melanjutkan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wi-Fi Security On</source>
        <translation>Keamanan Wi-⁠Fi Aktif</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your VPN will turn on automatically whenever you connect to an unsecured WiFi network.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;VPN Anda akan menyala otomatis setiap kali Anda terhubung ke jaringan WiFi yang tidak aman.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Nice work! Now you can surf safely on public Wi-Fi.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Bagus! Kini Anda dapat berselancar dengan aman di Wi-⁠Fi publik.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Terima kasih</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Please sign in into the proxy server before continuing.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Masuk ke server proxy terlebih dahulu sebelum melanjutkan.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proxy sign in required</source>
        <translation>Perlu masuk ke proxy</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It seems you are behind a proxy server that requires sign in. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sepertinya Anda berada di balik server proxy yang mengharuskan masuk. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;We're establishing a secure connection.&lt;/p&gt;&lt;p align="center"&gt;You'll be browsing safely in less than 60 seconds.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;Kami sedang membuat koneksi yang aman.&lt;/p&gt;&lt;p align="center"&gt;Anda akan berselancar dengan aman dalam waktu kurang dari 60 detik.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
</context>
<context>
    <name>bvUI::FacebookLoginDialog</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>This page could not be loaded.</source>
        <translation>Halaman ini tidak dapat dimuat.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Periksa koneksi internet Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Authenticate with Facebook</source>
        <translation>Autentikasi dengan Facebook</translation>
    </message>
    <message>
        <source>Loading Page:</source>
        <translation>Memuat halaman:</translation>
    </message>
</context>
<context>
    <name>bvUI::OnboardingDialog</name>
    <message>
        <source>Brevanto: Online Privacy and Data Protection</source>
        <translation>Brevanto: Privasi Online dan Perlindungan Data</translation>
    </message>
</context>
<context>
    <name>bvUI::WebViewModule</name>
    <message>
        <source>This page cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Halaman ini tidak dapat ditampilkan: sebagian dari Brevanto VPN hilang atau rusak. Silakan instal ulang Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>bvUI::LightMaps</name>
    <message>
        <source>The map cannot be shown: a part of Brevanto VPN is missing or damaged. Please reinstall Brevanto VPN.</source>
        <translation>Peta tidak dapat ditampilkan: sebagian dari Brevanto VPN hilang atau rusak. Silakan instal ulang Brevanto VPN.</translation>
    </message>
</context>
<context>
    <name>ActionGrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>ACTION BUTTON</source>
        <translation>TOMBOL AKSI</translation>
    </message>
    <message>
        <source>BOLD HEADER</source>
        <translation>JUDUL TEBAL</translation>
    </message>
    <message>
        <source>IMAGE CONTAINER</source>
        <translation>WADAH GAMBAR</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Rincian</translation>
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
        <translation>Tombol</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Terlindungi</translation>
    </message>
</context>
<context>
    <name>GrowlWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>TextLabel foo
FOO</source>
        <translation>Teks
TEKS</translation>
    </message>
</context>
<context>
    <name>TorrentNotification</name>
    <message>
        <source>LEARN MORE</source>
        <translation>PELAJARI</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Lindungi diri Anda saat menggunakan torrent</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Upgrade to Brevanto Bralin to stay safe while torrenting.</source>
        <translation>Lalu lintas torrent Anda tidak terlindungi! Tingkatkan ke Brevanto Bralin agar tetap aman saat menggunakan torrent.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>TUTUP</translation>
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
        <translation>Selamat datang di Brevanto!</translation>
    </message>
    <message>
        <source>Brevanto is connecting</source>
        <translation>Brevanto sedang menghubungkan</translation>
    </message>
    <message>
        <source>Brevanto is disconnected. Click on the shield to connect.</source>
        <translation>Brevanto terputus. Klik perisai untuk terhubung.</translation>
    </message>
    <message>
        <source>Brevanto is connected</source>
        <translation>Brevanto terhubung</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>bvUI::ConnectionStatusWidget</name>
    <message>
        <source>Connected to Brevanto VPN</source>
        <translation>Terhubung ke Brevanto VPN</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>Disconnecting from Brevanto VPN</source>
        <translation>Memutuskan sambungan dari Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Not connected to Brevanto VPN</source>
        <translation>Tidak terhubung ke Brevanto VPN</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>Connecting to Brevanto VPN</source>
        <translation>Menghubungkan ke Brevanto VPN</translation>
    </message>
    <message>
        <source>Cancelling connection...</source>
        <translation>Membatalkan koneksi...</translation>
    </message>
</context>
<context>
    <name>bvUI::InAppNotifyController</name>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <source>Just one sec! We're encrypting your internet connection.</source>
        <translation>Sebentar! Kami sedang mengenkripsi koneksi internet Anda.</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Menghubungkan ulang...</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Dioptimalkan</translation>
    </message>
    <message>
        <source>Switching regions</source>
        <translation>Mengganti wilayah</translation>
    </message>
    <message>
        <source>Please wait while we switch you to %1.</source>
        <translation>Harap tunggu, kami sedang mengganti wilayah Anda ke %1.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message>
        <source>Brevanto VPN is disconnected. Your connection is now unprotected.</source>
        <translation>Brevanto VPN terputus. Koneksi Anda sekarang tidak terlindungi.</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Memutuskan sambungan...</translation>
    </message>
    <message>
        <source>Please wait while we end your secure connection.</source>
        <translation>Harap tunggu, kami sedang mengakhiri koneksi aman Anda.</translation>
    </message>
    <message>
        <source>Disconnect not confirmed</source>
        <translation>Pemutusan belum dikonfirmasi</translation>
    </message>
    <message>
        <source>A system component Brevanto needs is not answering. Your VPN may still be on.</source>
        <translation>Komponen sistem Brevanto tidak merespons. VPN Anda mungkin masih aktif.</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Masalah driver tunnel</translation>
    </message>
    <message>
        <source>Please contact our support team at: </source>
        <translation>Silakan hubungi tim dukungan kami di: </translation>
    </message>
    <message>
        <source> for help.</source>
        <translation> untuk bantuan.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Tidak ada koneksi internet</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Anda tidak terhubung ke internet. Pastikan internet aktif, lalu kami hubungkan kembali.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Server tidak ditemukan</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Reverting to previous region.</source>
        <translation>Tidak menemukan server untuk dihubungkan. Kembali ke wilayah sebelumnya.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Hotspot terdeteksi</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Hotspot Wi-⁠Fi menghalangi koneksi ke jaringan Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP terdeteksi</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing a connecting to the Brevanto network.</source>
        <translation>Proxy HTTP menghalangi koneksi ke jaringan Brevanto.</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Sepertinya ada masalah kecil di pihak kami. Silakan coba lagi dalam satu atau dua menit.</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Tidak dapat terhubung</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Periksa koneksi internet Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Region switching disabled</source>
        <translation>Penggantian wilayah dinonaktifkan</translation>
    </message>
    <message>
        <source>Please close your Torrent client and try again.</source>
        <translation>Tutup klien Torrent Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>New update available!</source>
        <translation>Pembaruan baru tersedia!</translation>
    </message>
    <message>
        <source>Please update to the latest version of Brevanto VPN.</source>
        <translation>Harap perbarui ke versi terbaru Brevanto VPN.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Pengguna lain di komputer ini sedang terhubung melalui Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Komponen Brevanto berhenti merespons. Kami akan menghubungkan ulang setelah pulih.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Komponen Brevanto tidak merespons. Silakan hubungkan lagi untuk mencoba kembali.</translation>
    </message>
    <message>
        <source>Brevanto VPN was updated: restarting</source>
        <translation>Brevanto VPN diperbarui: dimulai ulang</translation>
    </message>
    <message>
        <source>The new version starts once it is installed.</source>
        <translation>Versi baru akan dimulai setelah terpasang.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tambahkan perangkat lain dan kami beri tambahan 250 MB. Cukup kirim tautan unduhan Brevanto ke perangkat Anda yang lain atau cari kami di toko aplikasi perangkat Anda.&lt;/p&gt;&lt;p&gt;Email yang kami miliki untuk Anda:&lt;br/&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Confirmation email sent!</source>
        <translation>Email konfirmasi terkirim!</translation>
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
        <translation>Keluar dari %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;The torrent application &lt;b&gt;%1&lt;/b&gt; is still open.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Aplikasi torrent &lt;b&gt;%1&lt;/b&gt; masih terbuka.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Mengirim...</translation>
    </message>
    <message>
        <source>Email me the download links</source>
        <translation>Kirim tautan unduhan lewat email</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Paste the link</source>
        <translation>Salin &amp;&amp; Tempel tautan</translation>
    </message>
    <message>
        <source>Resend Confirmation Email</source>
        <translation>Kirim Ulang Email Konfirmasi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Your email will be changed to&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Please note: you may be asked to sign in after updating your email.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Email Anda akan diubah menjadi&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;p&gt;Catatan: Anda mungkin diminta masuk kembali setelah memperbarui email.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I took back my online privacy with @%1. Encrypt your Internet connection for free with bonus data.</source>
        <translation>Saya mengambil kembali privasi online saya dengan @%1. Enkripsi koneksi internet Anda secara gratis dengan data bonus.</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>Check out Brevanto!</source>
        <translation>Coba Brevanto!</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
</context>
<context>
    <name>bvUI::SystemIconViewController</name>
    <message>
        <source>Brevanto VPN %1 Protected - Connected to %2</source>
        <translation>Brevanto VPN %1 Terlindungi - Terhubung ke %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting</source>
        <translation>Brevanto VPN %1 Menghubungkan</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Connecting to %2</source>
        <translation>Brevanto VPN %1 Menghubungkan ke %2</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Disconnecting</source>
        <translation>Brevanto VPN %1 Memutuskan sambungan</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 No internet connection available</source>
        <translation>Brevanto VPN %1 Tidak ada koneksi internet</translation>
    </message>
    <message>
        <source>Brevanto VPN %1 Not Protected - click on the icon to connect</source>
        <translation>Brevanto VPN %1 Tidak Terlindungi - klik ikon untuk terhubung</translation>
    </message>
</context>
<context>
    <name>bvUI::TorrentNotification</name>
    <message>
        <source>Torrent Optimized Enabled</source>
        <translation>Torrent Dioptimalkan Aktif</translation>
    </message>
    <message>
        <source>Brevanto has detected torrent activity and switched to Torrent Optimized for your protection.</source>
        <translation>Brevanto mendeteksi aktivitas torrent dan mengganti wilayah Anda ke Torrent Dioptimalkan untuk melindungi Anda.</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>TUTUP</translation>
    </message>
    <message>
        <source>LEARN MORE</source>
        <translation>PELAJARI</translation>
    </message>
    <message>
        <source>Brevanto is disconnected</source>
        <translation>Brevanto terputus</translation>
    </message>
    <message>
        <source>Torrent traffic is not supported on this plan. Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Lalu lintas torrent tidak didukung pada paket ini. Hubungi kami untuk meningkatkan ke Brevanto Quenta VPN agar tetap terlindungi saat menggunakan torrent.</translation>
    </message>
    <message>
        <source>Protect yourself while torrenting</source>
        <translation>Lindungi diri Anda saat menggunakan torrent</translation>
    </message>
    <message>
        <source>Your torrent traffic is exposed! Contact us to upgrade to Brevanto Quenta VPN to stay protected while torrenting.</source>
        <translation>Lalu lintas torrent Anda tidak terlindungi! Hubungi kami untuk meningkatkan ke Brevanto Quenta VPN agar tetap terlindungi saat menggunakan torrent.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>© 2012-2026 Brevanto, Inc.&lt;br/&gt;All rights reserved.</source>
        <translation>© 2012-2026 Brevanto, Inc.&lt;br/&gt;Hak cipta dilindungi undang-undang.</translation>
    </message>
    <message>
        <source>Brevanto - About</source>
        <translation>Brevanto - Tentang</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto is made possible with open-source software.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=" text-decoration: underline;"&gt;Brevanto dibuat dengan perangkat lunak sumber terbuka.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>RegionController::Impl</name>
    <message>
        <source>Select a region</source>
        <translation>Pilih wilayah</translation>
    </message>
    <message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Dioptimalkan</translation>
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
        <translation>Memuat...</translation>
    </message>
    <message>
        <source>Your usage: loading...</source>
        <translation>Penggunaan Anda: memuat...</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Keamanan Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Aktifkan Perlindungan</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Nonaktifkan Peringatan</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Pembaruan tersedia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Launch at startup</source>
        <translation>Jalankan saat mulai</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Ketentuan Layanan</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Hubungi Dukungan</translation>
    </message>
    <message>
        <source>Show troubleshooting logs</source>
        <translation>Tampilkan log pemecahan masalah</translation>
    </message>
    <message>
        <source>Q&amp;uit %1</source>
        <translation>&amp;Tutup %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Sudah terbaru</translation>
    </message>
    <message>
        <source>Brevanto protection: off</source>
        <translation>Perlindungan Brevanto: mati</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menghubungkan...</translation>
    </message>
    <message>
        <source>Cancel connecting</source>
        <translation>Batalkan menghubungkan</translation>
    </message>
    <message>
        <source>Brevanto protection: on</source>
        <translation>Perlindungan Brevanto: aktif</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan sambungan</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Memutuskan sambungan...</translation>
    </message>
    <message>
        <source>Cancel disconnecting</source>
        <translation>Batalkan pemutusan sambungan</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Tidak ada koneksi internet</translation>
    </message>
    <message>
        <source>Waiting for Wi-Fi hotspot sign in</source>
        <translation>Menunggu masuk ke hotspot Wi-⁠Fi</translation>
    </message>
    <message>
        <source>Waiting for proxy authentication</source>
        <translation>Menunggu autentikasi proxy</translation>
    </message>
    <message>
        <source>Data compression: on</source>
        <translation>Kompresi data: aktif</translation>
    </message>
    <message>
        <source>Data compression: off</source>
        <translation>Kompresi data: mati</translation>
    </message>
    <message>
        <source>Ad tracker blocking: on</source>
        <translation>Pemblokiran pelacak iklan: aktif</translation>
    </message>
    <message>
        <source>Ad tracker blocking: off</source>
        <translation>Pemblokiran pelacak iklan: mati</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Aman</translation>
    </message>
    <message>
        <source>Sign out (%1)</source>
        <translation>Keluar (%1)</translation>
    </message>
    <message>
        <source>Upgrade now</source>
        <translation>Tingkatkan sekarang</translation>
    </message>
    <message>
        <source>Ad tracker blocking is:</source>
        <translation>Pemblokiran pelacak iklan:</translation>
    </message>
    <message>
        <source>Your usage: unlimited</source>
        <translation>Penggunaan Anda: tanpa batas</translation>
    </message>
    <message>
        <source>For ad tracker blocking:</source>
        <translation>Blokir pelacak iklan:</translation>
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
        <translation>Penggunaan Anda: %1 dari %2 (%3%)</translation>
    </message>
    <message>
        <source>You've used %1% of your data</source>
        <translation>Anda telah menggunakan %1% data Anda</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have &lt;strong&gt;%1&lt;/strong&gt; of data available. Once you run out of data protection, you will no longer be protected.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Upgrade to Unlimited now&lt;/strong&gt;, and never worry about limits again!</source>
        <translation>Sekadar pengingat bahwa Anda memiliki &lt;strong&gt;%1&lt;/strong&gt; data yang tersedia. Setelah data terlindungi habis, Anda tidak akan terlindungi lagi.&lt;br/&gt;&lt;br/&gt;&lt;strong&gt;Tingkatkan ke Tanpa Batas sekarang&lt;/strong&gt;, dan jangan khawatir soal batas lagi!</translation>
    </message>
    <message>
        <source>You've used %1% of your data protection!</source>
        <translation>Anda telah memakai %1% data terlindungi!</translation>
    </message>
    <message>
        <source>This is just a friendly reminder that you have %1 of data protection remaining.</source>
        <translation>Sekadar pengingat bahwa data terlindungi Anda tersisa %1.</translation>
    </message>
    <message>
        <source>UPGRADE TO UNLIMITED</source>
        <translation>TINGKATKAN KE TANPA BATAS</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Tingkatkan Sekarang</translation>
    </message>
    <message>
        <source>You've reached your bandwidth limit</source>
        <translation>Anda telah mencapai batas bandwidth</translation>
    </message>
    <message>
        <source>Upgrade now for UNLIMITED data protection on all of your devices!</source>
        <translation>Tingkatkan sekarang untuk data terlindungi TANPA BATAS di semua perangkat Anda!</translation>
    </message>
    <message>
        <source>Your Brevanto VPN includes &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Brevanto VPN Anda mencakup &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>bvUI::RegionController</name>
    <message>
        <source>Switching regions...</source>
        <translation>Mengganti wilayah...</translation>
    </message>
    <message>
        <source>Please wait while we switch you to &lt;b&gt;Brevanto Optimized&lt;/b&gt;.</source>
        <translation>Harap tunggu, kami sedang mengganti wilayah Anda ke &lt;b&gt;Brevanto Dioptimalkan&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brevanto Optimized&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brevanto Dioptimalkan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please wait while we switch you to the &lt;b&gt;%1&lt;/b&gt; region.</source>
        <translation>Harap tunggu, kami sedang mengganti wilayah Anda ke &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Brevanto - Welcome</source>
        <translation>Brevanto - Selamat datang</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Buat Akun</translation>
    </message>
</context>
<context>
    <name>WifiSecurityOnboarding</name>
    <message>
        <source>Brevanto Wi-Fi Security</source>
        <translation>Keamanan Wi-⁠Fi Brevanto</translation>
    </message>
    <message>
        <source>Stay private and safe on public Wi-Fi Hotspots.</source>
        <translation>Tetap privat dan aman di hotspot Wi-⁠Fi publik.</translation>
    </message>
    <message>
        <source>Powered by</source>
        <translation>Didukung oleh</translation>
    </message>
    <message>
        <source>Brevanto Wi-Fi Security automatically checks the security of Wi-Fi Networks and encrypts all data in and out of your device when you connect to unsecured networks.</source>
        <translation>Keamanan Wi-⁠Fi Brevanto secara otomatis memeriksa keamanan jaringan Wi-⁠Fi dan mengenkripsi semua data yang masuk dan keluar dari perangkat Anda saat Anda terhubung ke jaringan yang tidak aman.</translation>
    </message>
    <message>
        <source>Get it Free. One-Time Setup</source>
        <translation>Gratis. Pengaturan sekali saja</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>WifiSecurityWarning</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Peringatan - Wi-⁠Fi tidak aman</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Ingat pilihan saya</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Enkripsi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Abaikan</translation>
    </message>
    <message>
        <source>Brevanto has detected you have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Brevanto mendeteksi bahwa Anda terhubung ke jaringan Wi-⁠Fi yang tidak aman. Aktivitas menjelajah internet dan informasi pribadi Anda mungkin terlihat oleh orang lain. 

Aktifkan Keamanan Wi-⁠Fi untuk mengenkripsi data Anda secara otomatis di jaringan yang tidak aman.</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginDialog</name>
    <message>
        <source>Please enter an email address.</source>
        <translation>Silakan masukkan alamat email.</translation>
    </message>
    <message>
        <source>Invalid email and password. Please try again.</source>
        <translation>Email dan kata sandi tidak valid. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Kata sandi wajib diisi.</translation>
    </message>
    <message>
        <source>This password is too short</source>
        <translation>Kata sandi ini terlalu pendek</translation>
    </message>
    <message>
        <source>Invalid email. Please try again.</source>
        <translation>Email tidak valid. Silakan coba lagi.</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterDialog</name>
    <message>
        <source>Please enter a valid email.</source>
        <translation>Silakan masukkan email yang valid.</translation>
    </message>
    <message>
        <source>Invalid email and password mismatch. Please try again.</source>
        <translation>Email tidak valid dan kata sandi tidak cocok. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Invalid email and password length. Please try again.</source>
        <translation>Email dan panjang kata sandi tidak valid. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Password must be at least four characters.</source>
        <translation>Kata sandi minimal harus empat karakter.</translation>
    </message>
    <message>
        <source>Invalid password. Please try again.</source>
        <translation>Kata sandi tidak valid. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Passwords do not match. Please try again.</source>
        <translation>Kata sandi tidak cocok. Silakan coba lagi.</translation>
    </message>
</context>
<context>
    <name>bvUI::WifiSecurityController</name>
    <message>
        <source>Warning - Wi-Fi not secure</source>
        <translation>Peringatan - Wi-⁠Fi tidak aman</translation>
    </message>
    <message>
        <source>You have connected to an unsecured Wi-Fi network. Your internet browsing and personal information may be visible to others. 

Enable Wi-Fi Security to automatically encrypt your data on unsecured networks.</source>
        <translation>Anda terhubung ke jaringan Wi-⁠Fi yang tidak aman. Aktivitas menjelajah internet dan informasi pribadi Anda mungkin terlihat oleh orang lain. 

Aktifkan Keamanan Wi-⁠Fi untuk mengenkripsi data Anda secara otomatis di jaringan yang tidak aman.</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Enkripsi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Abaikan</translation>
    </message>
    <message>
        <source>Remember my selection</source>
        <translation>Ingat pilihan saya</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ups, terjadi kesalahan! Hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Masukkan alamat email yang valid dan coba lagi.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Masukkan kata sandi yang valid dan coba lagi.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Email dan/atau kata sandi Anda salah. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Perangkat tidak ada. Kunjungi situs web Brevanto untuk mengelola daftar perangkat akun Anda.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Email yang Anda masukkan tidak valid. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Coba masuk lagi atau hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Klien tidak valid.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto &amp; try again or contact support at %1.</source>
        <translation>Sesi habis. Tutup Brevanto &amp; coba lagi atau hubungi dukungan di %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Tutup Brevanto dan coba lagi atau hubungi dukungan di %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Keluar dari akun dan coba lagi atau hubungi dukungan di %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Periksa kredensial Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Akun tidak lagi aktif. Hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Pelanggan tidak berada di jaringan Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Email ini sudah digunakan oleh akun lain. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Silakan hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Terjadi kesalahan saat pendaftaran. Hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Kode penukaran sudah pernah digunakan.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Maaf! Akun Brevanto ini tidak didukung di Mac dan Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1</source>
        <translation>Jumlah perangkat maksimum tercapai. Hapus perangkat/tingkatkan paket Anda di %1</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Perangkat ini tidak dapat didaftarkan. Tidak ada paket yang mendukung jenis perangkat ini.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Coba lagi nanti atau hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ups, terjadi kesalahan. Silakan hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Tidak ada akun yang terkait dengan email ini</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Kesalahan API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Kesalahan HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Proxy HTTP menghalangi proses masuk. Periksa koneksi internet Anda.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Terjadi kesalahan saat masuk.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Tidak dapat terhubung ke internet. Periksa koneksi internet Anda.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Tidak dapat menjangkau layanan Brevanto. Silakan coba lagi sebentar lagi. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::LoginController::Impl</name>
    <message>
        <source>LOADING YOUR ACCOUNT...</source>
        <translation>MEMUAT AKUN ANDA...</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>MASUK</translation>
    </message>
    <message>
        <source>Sign in error</source>
        <translation>Kesalahan masuk</translation>
    </message>
    <message>
        <source>Signed Out</source>
        <translation>Telah Keluar</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController</name>
    <message>
        <source>Oops, something went wrong! Contact Brevanto support at %1.</source>
        <translation>Ups, terjadi kesalahan! Hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>Please enter a valid email address and try again.</source>
        <translation>Masukkan alamat email yang valid dan coba lagi.</translation>
    </message>
    <message>
        <source>Please enter a valid password and try again.</source>
        <translation>Masukkan kata sandi yang valid dan coba lagi.</translation>
    </message>
    <message>
        <source>Your email and/or password are incorrect. Please try again.</source>
        <translation>Email dan/atau kata sandi Anda salah. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Device does not exist. Visit the Brevanto website to manage your account's device list.</source>
        <translation>Perangkat tidak ada. Kunjungi situs web Brevanto untuk mengelola daftar perangkat akun Anda.</translation>
    </message>
    <message>
        <source>The email you entered is invalid. Please try again.</source>
        <translation>Email yang Anda masukkan tidak valid. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Try signing in again or contact Brevanto support at %1.</source>
        <translation>Coba masuk lagi atau hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>Invalid client.</source>
        <translation>Klien tidak valid.</translation>
    </message>
    <message>
        <source>Session timed out. Quit Brevanto and try again or contact support at %1.</source>
        <translation>Sesi habis. Tutup Brevanto dan coba lagi atau hubungi dukungan di %1.</translation>
    </message>
    <message>
        <source>Please quit Brevanto and try again or contact support at %1.</source>
        <translation>Tutup Brevanto dan coba lagi atau hubungi dukungan di %1.</translation>
    </message>
    <message>
        <source>Please sign out and try again or contact support at %1.</source>
        <translation>Keluar dari akun dan coba lagi atau hubungi dukungan di %1.</translation>
    </message>
    <message>
        <source>Please check your credentials and try again.</source>
        <translation>Periksa kredensial Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Account no longer active. Contact Brevanto support at %1.</source>
        <translation>Akun tidak lagi aktif. Hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>The subscriber is not in the Brevanto network</source>
        <translation>Pelanggan tidak berada di jaringan Brevanto</translation>
    </message>
    <message>
        <source>This email is in use by another account. Please try again.</source>
        <translation>Email ini sudah digunakan oleh akun lain. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Please contact Brevanto support at %1.</source>
        <translation>Silakan hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>An error occurred during registration. Contact Brevanto support at %1.</source>
        <translation>Terjadi kesalahan saat pendaftaran. Hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>The redemption code has already been claimed.</source>
        <translation>Kode penukaran sudah pernah digunakan.</translation>
    </message>
    <message>
        <source>Sorry! This Brevanto account is not supported on Mac and Windows.</source>
        <translation>Maaf! Akun Brevanto ini tidak didukung di Mac dan Windows.</translation>
    </message>
    <message>
        <source>Max number of devices reached. Remove device/upgrade your plan at %1.</source>
        <translation>Jumlah perangkat maksimum tercapai. Hapus perangkat/tingkatkan paket Anda di %1.</translation>
    </message>
    <message>
        <source>This device cannot be registered. There is no plan that supports this device type.</source>
        <translation>Perangkat ini tidak dapat didaftarkan. Tidak ada paket yang mendukung jenis perangkat ini.</translation>
    </message>
    <message>
        <source>Try again later or contact Brevanto support at %1.</source>
        <translation>Coba lagi nanti atau hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>Oops, something went wrong. Please contact Brevanto support at %1.</source>
        <translation>Ups, terjadi kesalahan. Silakan hubungi dukungan Brevanto di %1.</translation>
    </message>
    <message>
        <source>No account associated with this email</source>
        <translation>Tidak ada akun yang terkait dengan email ini</translation>
    </message>
    <message>
        <source>API error: (%1%2)</source>
        <translation>Kesalahan API: (%1%2)</translation>
    </message>
    <message>
        <source>HTTP error: (HTTP%1).</source>
        <translation>Kesalahan HTTP: (HTTP%1).</translation>
    </message>
    <message>
        <source>An HTTP proxy is preventing signing in. Please check your internet connection.</source>
        <translation>Proxy HTTP menghalangi proses masuk. Periksa koneksi internet Anda.</translation>
    </message>
    <message>
        <source>An error occurred while signing in.</source>
        <translation>Terjadi kesalahan saat masuk.</translation>
    </message>
    <message>
        <source>Could not connect to the internet. Please check your internet connection.</source>
        <translation>Tidak dapat terhubung ke internet. Periksa koneksi internet Anda.</translation>
    </message>
    <message>
        <source>Could not reach the Brevanto service. Please try again in a moment. (NET%1)</source>
        <translation>Tidak dapat menjangkau layanan Brevanto. Silakan coba lagi sebentar lagi. (NET%1)</translation>
    </message>
</context>
<context>
    <name>bvUI::RegisterController::Impl</name>
    <message>
        <source>Creating account...</source>
        <translation>Membuat akun...</translation>
    </message>
    <message>
        <source>CREATE ACCOUNT</source>
        <translation>BUAT AKUN</translation>
    </message>
    <message>
        <source>Create account error</source>
        <translation>Kesalahan pembuatan akun</translation>
    </message>
</context>
<context>
    <name>bvUI::Application::Impl</name>
    <message>
        <source>Brevanto error</source>
        <translation>Kesalahan Brevanto</translation>
    </message>
    <message>
        <source>Brevanto cannot be run from a DMG image. Please copy the Brevanto VPN application to your Applications folder and launch the application from there.</source>
        <translation>Brevanto tidak dapat dijalankan dari image DMG. Silakan salin aplikasi Brevanto VPN ke folder Aplikasi Anda dan jalankan aplikasi dari sana.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component. Please restart Brevanto.</source>
        <translation>Brevanto tidak dapat memasang komponen sistem yang diperlukan. Silakan mulai ulang Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto cannot start: its helper service is not installed, and the program that installs it is missing:

%1

In Brevanto's source folder, start it with this command, which installs the helper service and then starts Brevanto:

%2

Or have an administrator install Brevanto by running this command as root in the source folder, then start the installed Brevanto:

%3</source>
        <translation>Brevanto tidak dapat dimulai: layanan pembantunya belum terpasang, dan program yang memasangnya tidak ada:

%1

Di folder sumber Brevanto, mulai Brevanto dengan perintah ini, yang memasang layanan pembantu lalu memulai Brevanto:

%2

Atau minta administrator memasang Brevanto dengan menjalankan perintah ini sebagai root di folder sumber, lalu mulai Brevanto yang terpasang:

%3</translation>
    </message>
<message>
        <source>Torrent client detected</source>
        <translation>Klien torrent terdeteksi</translation>
    </message>
    <message>
        <source>Region switching is disabled.</source>
        <translation>Penggantian wilayah dinonaktifkan.</translation>
    </message>
<message>
        <source>Brevanto could not find a required system component. Please restart Brevanto.</source>
        <translation>Brevanto tidak dapat menemukan komponen sistem yang diperlukan. Silakan mulai ulang Brevanto.</translation>
    </message>
    <message>
        <source>Brevanto could not install a required system component: no administrator could be asked for permission in this session. An administrator can install it by running this command as root in a terminal (for example with sudo in front of it):

%1

Then start Brevanto again.</source>
        <translation>Brevanto tidak dapat memasang komponen sistem yang diperlukan: dalam sesi ini tidak ada administrator yang dapat dimintai izin. Administrator dapat memasangnya dengan menjalankan perintah ini sebagai root di terminal (misalnya dengan sudo di depannya):

%1

Lalu mulai Brevanto lagi.</translation>
    </message>
    <message>
        <source>Brevanto cannot use its system component yet: your user account &quot;%2&quot; is not a member of the group &quot;%1&quot;. An administrator can add it by running this command as root (for example with sudo in front of it):

%3

Then log out of the computer, log in again and start Brevanto.</source>
        <translation>Brevanto belum dapat menggunakan komponen sistemnya: akun pengguna Anda “%2” bukan anggota grup “%1”. Administrator dapat menambahkannya dengan menjalankan perintah ini sebagai root (misalnya dengan sudo di depannya):

%3

Lalu keluar dari sesi komputer, masuk kembali, dan mulai Brevanto.</translation>
    </message>
    <message>
        <source>Your user account &quot;%2&quot; was added to the group &quot;%1&quot; after you logged in, so Brevanto cannot use its system component yet.

Log out of the computer, log in again and start Brevanto.</source>
        <translation>Akun pengguna Anda “%2” ditambahkan ke grup “%1” setelah Anda masuk, jadi Brevanto belum dapat menggunakan komponen sistemnya.

Keluar dari sesi komputer, masuk kembali, lalu mulai Brevanto.</translation>
    </message>
    <message>
        <source>An important system component required by Brevanto has stopped working. Please restart Brevanto.</source>
        <translation>Komponen sistem penting yang diperlukan Brevanto berhenti bekerja. Silakan mulai ulang Brevanto.</translation>
    </message>
    <message>
        <source>SIGN IN</source>
        <translation>MASUK</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
<message>
        <source>Update Brevanto VPN</source>
        <translation>Perbarui Brevanto VPN</translation>
    </message>
    <message>
        <source>Do you want to update Brevanto VPN?</source>
        <translation>Apakah Anda ingin memperbarui Brevanto VPN?</translation>
    </message>
    <message>
        <source>The application will be closed during the update process.</source>
        <translation>Aplikasi akan ditutup selama proses pembaruan.</translation>
    </message>
    <message>
        <source>Updating Brevanto VPN</source>
        <translation>Memperbarui Brevanto VPN</translation>
    </message>
    <message>
        <source>The application will restart once the update has completed.</source>
        <translation>Aplikasi akan dimulai ulang setelah pembaruan selesai.</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>Kesalahan pembaruan</translation>
    </message>
    <message>
        <source>Update process failed. Unable to retrieve free port.</source>
        <translation>Proses pembaruan gagal. Tidak dapat memperoleh port yang kosong.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to save installer configuration file.</source>
        <translation>Proses pembaruan gagal. Tidak dapat menyimpan berkas konfigurasi penginstal.</translation>
    </message>
    <message>
        <source>Update process failed. Installer binary dir does not exist at %1.</source>
        <translation>Proses pembaruan gagal. Folder penginstal tidak ada di %1.</translation>
    </message>
    <message>
        <source>Update process failed. Unable to start update installer process.</source>
        <translation>Proses pembaruan gagal. Tidak dapat memulai proses penginstal.</translation>
    </message>
    <message>
        <source>Update process failed. This version's installer already ran since this computer started and did not install it. Restart the computer to try again.</source>
        <translation>Proses pembaruan gagal. Penginstal versi ini sudah dijalankan sejak komputer ini dinyalakan, tetapi tidak memasangnya. Mulai ulang komputer untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>Update process failed. An earlier attempt to open the update's files has not finished yet. Try again later.</source>
        <translation>Proses pembaruan gagal. Upaya sebelumnya untuk membuka berkas pembaruan belum selesai. Coba lagi nanti.</translation>
    </message>
    <message>
        <source>Update process failed. Another update is being installed. Try again in a moment.</source>
        <translation>Proses pembaruan gagal. Pembaruan lain sedang dipasang. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Update process failed. This version was already installed or tried on this computer, so it will not be offered again.</source>
        <translation>Proses pembaruan gagal. Versi ini sudah pernah dipasang atau dicoba di komputer ini, jadi tidak akan ditawarkan lagi.</translation>
    </message>
    <message>
        <source>Update process failed. The update is not signed by Brevanto, so it was not installed and will not be offered again.</source>
        <translation>Proses pembaruan gagal. Pembaruan ini tidak ditandatangani oleh Brevanto, jadi tidak dipasang dan tidak akan ditawarkan lagi.</translation>
    </message>
    <message>
        <source>Wi-Fi Security</source>
        <translation>Keamanan Wi-⁠Fi</translation>
    </message>
    <message>
        <source>You've connected to an unsecure Wi-Fi network. Sign in to secure your connection.</source>
        <translation>Anda terhubung ke jaringan Wi-⁠Fi yang tidak aman. Masuk untuk mengamankan koneksi Anda.</translation>
    </message>
    <message>
        <source>We've secured your unsecure Wi-Fi network.</source>
        <translation>Kami telah mengamankan jaringan Wi-⁠Fi Anda yang tidak aman.</translation>
    </message>
<message>
        <source>Secure</source>
        <translation>Aman</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Contacting Brevanto...</source>
        <translation>Menghubungi Brevanto...</translation>
    </message>
    <message>
        <source>Please wait while we establish a secure connection. This may take up to 60 seconds.</source>
        <translation>Harap tunggu sementara kami membuat koneksi yang aman. Ini dapat memakan waktu hingga 60 detik.</translation>
    </message>
<message>
        <source>Brevanto Optimized</source>
        <translation>Brevanto Dioptimalkan</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Not secure</source>
        <translation>Tidak aman</translation>
    </message>
    <message>
        <source>No internet detected</source>
        <translation>Internet tidak terdeteksi</translation>
    </message>
    <message>
        <source>It seems you are not currently connected to the internet.</source>
        <translation>Sepertinya Anda sedang tidak terhubung ke internet.</translation>
    </message>
    <message>
        <source>Hotspot detected</source>
        <translation>Hotspot terdeteksi</translation>
    </message>
    <message>
        <source>It seems you are behind a Wi-Fi hotspot that requires sign in.</source>
        <translation>Sepertinya Anda berada di balik hotspot Wi-⁠Fi yang memerlukan proses masuk.</translation>
    </message>
    <message>
        <source>Proxy server detected</source>
        <translation>Server proxy terdeteksi</translation>
    </message>
    <message>
        <source>It seems you are behind a proxy server that requires sign in.</source>
        <translation>Sepertinya Anda berada di balik server proxy yang memerlukan proses masuk.</translation>
    </message>
    <message>
        <source>You are not connected to the internet. Make sure it's working and we'll reconnect you.</source>
        <translation>Anda tidak terhubung ke internet. Pastikan internet aktif, lalu kami hubungkan kembali.</translation>
    </message>
    <message>
        <source>A Wi-Fi hotspot is preventing a connection to the Brevanto network.</source>
        <translation>Hotspot Wi-⁠Fi menghalangi koneksi ke jaringan Brevanto.</translation>
    </message>
    <message>
        <source>HTTP proxy detected</source>
        <translation>Proxy HTTP terdeteksi</translation>
    </message>
    <message>
        <source>A HTTP proxy is preventing a connection to the Brevanto network.</source>
        <translation>Sebuah proxy HTTP menghalangi koneksi ke jaringan Brevanto.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Falling back to previous region.</source>
        <translation>Tidak dapat menemukan server untuk dihubungkan. Kembali ke wilayah sebelumnya.</translation>
    </message>
    <message>
        <source>Could not find any servers to connect to. Please check your internet connection.</source>
        <translation>Tidak dapat menemukan server untuk dihubungkan. Periksa koneksi internet Anda.</translation>
    </message>
    <message>
        <source>No servers found</source>
        <translation>Server tidak ditemukan</translation>
    </message>
    <message>
        <source>Tunnel driver issue</source>
        <translation>Masalah driver tunnel</translation>
    </message>
    <message>
        <source>Please contact our support team at</source>
        <translation>Silakan hubungi tim dukungan kami di</translation>
    </message>
    <message>
        <source>for help.</source>
        <translation>untuk mendapatkan bantuan.</translation>
    </message>
    <message>
        <source>Oops.</source>
        <translation>Ups.</translation>
    </message>
    <message>
        <source>Looks like a minor issue on our end. Please try again in a minute or two.</source>
        <translation>Sepertinya ada masalah kecil di pihak kami. Silakan coba lagi dalam satu atau dua menit.</translation>
    </message>
    <message>
        <source>Secure tunnel issue</source>
        <translation>Masalah terowongan aman</translation>
    </message>
    <message>
        <source>Oops, looks like we couldn't establish a secure connection. Please try again!</source>
        <translation>Ups, sepertinya kami tidak dapat membuat koneksi aman. Silakan coba lagi!</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Tidak dapat terhubung</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>Periksa koneksi internet Anda dan coba lagi.</translation>
    </message>
    <message>
        <source>Brevanto is connected by another user on this computer.</source>
        <translation>Pengguna lain di komputer ini sedang terhubung melalui Brevanto.</translation>
    </message>
    <message>
        <source>A Brevanto component stopped responding. We'll reconnect you once it's back.</source>
        <translation>Komponen Brevanto berhenti merespons. Kami akan menghubungkan ulang setelah pulih.</translation>
    </message>
    <message>
        <source>A Brevanto component is not responding. Please connect again to retry.</source>
        <translation>Komponen Brevanto tidak merespons. Silakan hubungkan lagi untuk mencoba kembali.</translation>
    </message>
</context>
<context>
    <name>bvUI::ExternalOpener</name>
    <message>
        <source>No program could be opened to show %1.</source>
        <translation>Tidak ada program yang dapat dibuka untuk menampilkan %1.</translation>
    </message>
    <message>
        <source>No web browser could be opened. Please visit %1 in your browser.</source>
        <translation>Tidak ada peramban web yang dapat dibuka. Silakan kunjungi %1 di peramban Anda.</translation>
    </message>
    <message>
        <source>Brevanto VPN</source>
        <translation>Brevanto VPN</translation>
    </message>
    <message>
        <source>No program could be opened to show the open-source notices. You can find them in %1.</source>
        <translation>Tidak ada program yang dapat dibuka untuk menampilkan pemberitahuan perangkat lunak sumber terbuka. Anda dapat menemukannya di %1.</translation>
    </message>
</context>
<context>
    <name>bvUI::MenuController</name>
    <message>
        <source>Your troubleshooting logs were saved in %1, but no file browser could be opened to show them.</source>
        <translation>Log pemecahan masalah Anda disimpan di %1, tetapi tidak ada pengelola berkas yang dapat dibuka untuk menampilkannya.</translation>
    </message>
</context>
<context>
    <name>bvUI::TutorialDialog</name>
    <message>
        <source>&lt;span style="font-weight:600;"&gt;You should now see a shield icon up in your menu bar.&lt;/span&gt; The shield icon is your Brevanto protection indicator.</source>
        <translation>&lt;span style="font-weight:600;"&gt;Sekarang Anda akan melihat ikon perisai di bilah menu.&lt;/span&gt; Ikon perisai adalah indikator perlindungan Brevanto Anda.</translation>
    </message>
</context>
<context>
    <name>bvUI::WelcomeDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Selamat datang</translation>
    </message>
    <message>
        <source>Private browsing in one click</source>
        <translation>Berselancar secara privat dengan sekali klik</translation>
    </message>
    <message>
        <source>Go anywhere</source>
        <translation>Ke mana saja</translation>
    </message>
    <message>
        <source>Choose from regions all over the world</source>
        <translation>Pilih wilayah di seluruh dunia</translation>
    </message>
    <message>
        <source>Safe on public Wi-Fi</source>
        <translation>Aman di Wi-⁠Fi publik</translation>
    </message>
    <message>
        <source>Your data is encrypted on open networks</source>
        <translation>Data Anda dienkripsi di jaringan terbuka</translation>
    </message>
    <message>
        <source>Always protected</source>
        <translation>Selalu terlindungi</translation>
    </message>
    <message>
        <source>The shield shows when you are safe</source>
        <translation>Perisai menunjukkan saat Anda aman</translation>
    </message>
    <message>
        <source>Fast and simple</source>
        <translation>Cepat dan mudah</translation>
    </message>
    <message>
        <source>Sign in or create an account to start</source>
        <translation>Masuk atau buat akun untuk memulai</translation>
    </message>
</context>
</TS>
