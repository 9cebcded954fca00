-- ============================================================================
-- NOTIFICATION SETTING TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Preferensi notifikasi per user, per event dan per kanal
--              (in-app, email, push, SMS, WhatsApp): aktif atau tidak,
--              dikirim langsung atau dirangkum harian/mingguan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel notification_setting dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke notification_setting: di katalog ini tidak ada,
--              tetapi tabel Anda sendiri bisa saja. Di database berisi data,
--              jangan jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master user_account harus sudah ada sebelum script ini
-- dijalankan (user_account.sql).
-- Urutan insert: user_account lebih dulu, lalu preferensi notifikasinya.
-- user_account_id memakai ON DELETE CASCADE, satu-satunya foreign key
-- CASCADE di luar pasangan header-item: preferensi notifikasi tidak punya
-- arti tanpa akunnya, jadi ikut terhapus bila akun dihapus. Akun yang
-- sekadar dinonaktifkan tetap menyimpan preferensinya.
-- event_code adalah kode event dari katalog event aplikasi (tanpa tabel dan
-- tanpa foreign key); kanal ditulis sebagai teks dengan CHECK.
--
-- Relasi:
--   user_account_id → user_account.user_account_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS notification_setting CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: notification_setting
-- Description: Satu baris per kombinasi user, event dan kanal notifikasi
-- ----------------------------------------------------------------------------
CREATE TABLE notification_setting (
    notification_setting_id VARCHAR(36) PRIMARY KEY,
    user_account_id         VARCHAR(36) NOT NULL,
    event_code              VARCHAR(20) NOT NULL,
    channel                 VARCHAR(20) NOT NULL DEFAULT 'in_app',
    is_enabled              BOOLEAN NOT NULL DEFAULT TRUE,
    delivery_mode           VARCHAR(20) NOT NULL DEFAULT 'instant',
    last_sent_at            TIMESTAMP,
    created_at              TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by              VARCHAR(70),
    updated_at              TIMESTAMP,
    updated_by              VARCHAR(70),

    CONSTRAINT uq_notification_user_event_channel UNIQUE (user_account_id, event_code, channel),
    CONSTRAINT chk_notification_channel CHECK (channel IN ('in_app', 'email', 'push', 'sms', 'whatsapp')),
    CONSTRAINT chk_notification_delivery_mode CHECK (delivery_mode IN ('instant', 'daily_digest', 'weekly_digest')),

    CONSTRAINT fk_notification_user_account FOREIGN KEY (user_account_id)
        REFERENCES user_account(user_account_id) ON DELETE CASCADE
);

CREATE INDEX idx_notification_event ON notification_setting(event_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   user_account_id : akun yang memiliki preferensi
--   event_code      : kode event aplikasi, huruf kecil dengan titik
--                     (<objek>.<kejadian>, quotation.accepted)
--   channel         : kanal pengiriman: in_app (lonceng di aplikasi),
--                     email, push (aplikasi mobile), sms, whatsapp
--   is_enabled      : FALSE berarti user memilih tidak menerima event ini
--                     lewat kanal ini
--   delivery_mode   : instant (segera), daily_digest (dirangkum sekali
--                     sehari), weekly_digest (sekali seminggu)
--   last_sent_at    : waktu notifikasi terakhir terkirim lewat baris ini;
--                     dipakai job digest dan pembatas frekuensi (WIB)
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   user_account : admin, andi.wijaya, siti.rahmawati, rudi.hartono,
--                  agus.setiawan
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID; untuk
-- user_account kodenya adalah username)
--
-- +----------------+---------------------+----------+------------+---------------+------------------+
-- | user_account   | event_code          | channel  | is_enabled | delivery_mode | last_sent_at     |
-- +----------------+---------------------+----------+------------+---------------+------------------+
-- | admin          | login.new_device    | email    | true       | instant       | 2026-05-15 21:03 |
-- | andi.wijaya    | quotation.accepted  | in_app   | true       | instant       | 2026-05-12 09:14 |
-- | andi.wijaya    | quotation.accepted  | email    | true       | instant       | 2026-05-12 09:14 |
-- | andi.wijaya    | approval.requested  | whatsapp | true       | instant       | (kosong)         |
-- | siti.rahmawati | approval.requested  | email    | true       | instant       | 2026-05-19 14:02 |
-- | siti.rahmawati | invoice.overdue     | email    | true       | daily_digest  | 2026-05-20 07:00 |
-- | rudi.hartono   | stock.below_minimum | in_app   | true       | instant       | 2026-05-18 16:40 |
-- | rudi.hartono   | stock.below_minimum | email    | false      | daily_digest  | (kosong)         |
-- | agus.setiawan  | pos.cash_difference | push     | true       | instant       | (kosong)         |
-- +----------------+---------------------+----------+------------+---------------+------------------+
--
-- Cara membaca baris:
--   andi.wijaya menerima quotation.accepted di dua kanal sekaligus (in_app
--   dan email); ini dua baris karena kuncinya (user, event, kanal).
--   siti.rahmawati menerima faktur jatuh tempo sebagai rangkuman harian
--   pukul 07:00, bukan satu email per faktur.
--   rudi.hartono mematikan email stok minimum dan cukup melihatnya in_app.
--
-- Saat event stock.below_minimum terjadi untuk SKU-ATK-0002 di WH-JKT-01,
-- service mencari baris event_code = 'stock.below_minimum' lewat
-- idx_notification_event, lalu hanya mengirim ke baris is_enabled = true
-- milik user yang berhak atas gudang itu.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Tidak semua kombinasi perlu disimpan: bila baris untuk (user, event,
--    kanal) tidak ada, aplikasi memakai default dari katalog event. Baris
--    dibuat saat user mengubah preferensinya.
-- 2. Event keamanan (login.new_device, reset password) tetap dikirim lewat
--    email walaupun user mematikannya; layar preferensi tidak menampilkan
--    saklar untuk event itu.
-- 3. Preferensi bukan hak akses: user yang mengaktifkan approval.requested
--    tetap hanya menerima permintaan persetujuan yang memang ditujukan
--    kepadanya.
-- 4. Job digest harian mengambil notifikasi yang tertunda sejak
--    last_sent_at, mengirim satu rangkuman per user per kanal, lalu
--    memperbarui last_sent_at dalam transaksi yang sama.
-- 5. Karena ON DELETE CASCADE, menghapus user_account ikut menghapus semua
--    preferensinya tanpa error; akun karyawan yang keluar sebaiknya
--    dinonaktifkan saja agar riwayatnya tetap utuh.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
