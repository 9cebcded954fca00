-- ============================================================================
-- EMAIL TEMPLATE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Template email notifikasi per kode dan bahasa: subjek dan isi
--              (HTML dan teks biasa) dengan placeholder {{nama}} yang diisi
--              aplikasi saat email dikirim.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel email_template dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              email_template: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS email_template CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: email_template
-- Description: Satu baris per template email per bahasa
-- ----------------------------------------------------------------------------
CREATE TABLE email_template (
    email_template_id VARCHAR(36) PRIMARY KEY,
    template_code     VARCHAR(20) NOT NULL,
    language_code     VARCHAR(10) NOT NULL DEFAULT 'id',
    template_name     VARCHAR(100) NOT NULL,
    category          VARCHAR(20) NOT NULL DEFAULT 'transactional',
    subject           VARCHAR(255) NOT NULL,
    body_html         TEXT NOT NULL,
    body_text         TEXT,
    placeholders      VARCHAR(500),
    is_active         BOOLEAN NOT NULL DEFAULT TRUE,
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_email_template_code_language UNIQUE (template_code, language_code),
    CONSTRAINT chk_email_template_category CHECK (category IN ('transactional', 'notification', 'security', 'marketing'))
);

CREATE INDEX idx_email_template_language ON email_template(language_code);
CREATE INDEX idx_email_template_category ON email_template(category);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   template_code : kode template yang dipanggil kode program
--                   (QUOTATION_SENT); unik bersama language_code
--   language_code : bahasa template, kode dari master language (id, en)
--   category      : transactional (dokumen ke customer), notification
--                   (pemberitahuan internal), security (reset password,
--                   login baru), marketing (promo, butuh persetujuan
--                   penerima dan tautan berhenti langganan)
--   subject       : subjek email, boleh berisi placeholder
--   body_html     : isi email HTML; placeholder ditulis {{nama}}
--   body_text     : versi teks biasa untuk klien email tanpa HTML; bila
--                   kosong, aplikasi membuatnya dari body_html
--   placeholders  : daftar placeholder yang sah untuk template ini,
--                   dipisah koma; dipakai validasi saat admin menyimpan
--
-- Tabel referensi contoh data:
--
-- +------------------+---------------+---------------+-----------------------------------------------------------------+-----------+
-- | template_code    | language_code | category      | subject                                                         | is_active |
-- +------------------+---------------+---------------+-----------------------------------------------------------------+-----------+
-- | QUOTATION_SENT   | id            | transactional | Penawaran Harga {{quotation_number}} - PT Sinar Niaga Nusantara | true      |
-- | QUOTATION_SENT   | en            | transactional | Quotation {{quotation_number}} - PT Sinar Niaga Nusantara       | true      |
-- | INVOICE_ISSUED   | id            | transactional | Faktur {{invoice_number}} jatuh tempo {{due_date}}              | true      |
-- | PAYMENT_RECEIVED | id            | transactional | Pembayaran {{receipt_number}} telah kami terima                 | true      |
-- | APPROVAL_REQUEST | id            | notification  | Menunggu persetujuan Anda: {{document_number}}                  | true      |
-- | PASSWORD_RESET   | id            | security      | Atur ulang password akun Anda                                   | true      |
-- | PROMO_CAMPAIGN   | id            | marketing     | {{campaign_name}} - diskon untuk Anda                           | false     |
-- +------------------+---------------+---------------+-----------------------------------------------------------------+-----------+
--
-- Nama dan placeholder (baris bahasa id):
--
-- +------------------+-------------------------+------------------------------------------------------------+
-- | template_code    | template_name           | placeholders                                               |
-- +------------------+-------------------------+------------------------------------------------------------+
-- | QUOTATION_SENT   | Kirim Penawaran Harga   | customer_name, quotation_number, valid_until, total_amount |
-- | INVOICE_ISSUED   | Faktur Penjualan Terbit | customer_name, invoice_number, due_date, total_amount      |
-- | PAYMENT_RECEIVED | Konfirmasi Pembayaran   | customer_name, receipt_number, amount                      |
-- | APPROVAL_REQUEST | Permintaan Persetujuan  | approver_name, document_number, requester_name, link       |
-- | PASSWORD_RESET   | Reset Password          | full_name, reset_link, expires_minutes                     |
-- | PROMO_CAMPAIGN   | Email Kampanye Promo    | customer_name, campaign_name, unsubscribe_link             |
-- +------------------+-------------------------+------------------------------------------------------------+
--
-- Contoh body_text QUOTATION_SENT (id) dan hasilnya untuk QUO-202605-0001:
--   Yth. {{customer_name}},
--   terlampir penawaran harga {{quotation_number}} senilai
--   Rp {{total_amount}}, berlaku sampai {{valid_until}}.
-- menjadi:
--   Yth. PT Maju Bersama Sejahtera,
--   terlampir penawaran harga QUO-202605-0001 senilai
--   Rp 8.044.725,00, berlaku sampai 03/06/2026.
-- (angka dan tanggal diformat menurut locale bahasa template, id-ID)
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Nilai placeholder di body_html WAJIB di-escape HTML saat diisi (nama
--    customer bisa berisi < > & atau kode script). Hanya placeholder yang
--    memang berisi HTML buatan aplikasi, bukan input user, yang boleh
--    disisipkan apa adanya.
-- 2. Mesin template hanya mengganti {{nama}} yang ada di placeholders; jangan
--    memakai mesin template yang bisa menjalankan ekspresi atau kode dari isi
--    template, karena isi template diubah admin lewat layar.
-- 3. Pencarian template: (template_code, bahasa penerima); bila tidak ada
--    atau nonaktif, pakai (template_code, bahasa default di master
--    language). QUOTATION_SENT punya versi en untuk customer luar negeri.
-- 4. Email security (PASSWORD_RESET) berisi tautan sekali pakai dengan masa
--    berlaku (expires_minutes), tidak pernah berisi password; kategori ini
--    tidak boleh dimatikan lewat preferensi notifikasi user.
-- 5. Email marketing hanya dikirim ke penerima yang setuju menerimanya dan
--    wajib memuat {{unsubscribe_link}}; baris PROMO_CAMPAIGN masih nonaktif
--    sampai kampanyenya disetujui.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
